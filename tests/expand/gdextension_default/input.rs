#[gdextension]
unsafe impl ExtensionLibrary for MyExtension {}
