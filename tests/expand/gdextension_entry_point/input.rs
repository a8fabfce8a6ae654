#[gdextension(entry_point = legacy_init)]
unsafe impl ExtensionLibrary for MyExtension {}
