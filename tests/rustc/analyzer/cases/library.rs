// The extension's entry point under a symbol of its own.
// gdextension keeps spans: MyExtension my_init
#[gdextension(entry_symbol = my_init)]
unsafe impl ExtensionLibrary for MyExtension {}
