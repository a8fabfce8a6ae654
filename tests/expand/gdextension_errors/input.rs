#[gdextension]
struct NotAnImpl;

#[gdextension]
#[allow(dead_code)]
unsafe impl Other for MyExtension {}

#[gdextension]
impl Other for MyExtension {}

#[gdextension]
unsafe impl ExtensionLibrary for &MyExtension {}

#[gdextension]
unsafe impl ExtensionLibrary for MyExtension<T> {}

#[gdextension]
#[allow(dead_code)]
impl ExtensionLibrary for MyExtension {}

#[gdextension(entry_point = a, entry_symbol = b)]
unsafe impl ExtensionLibrary for MyExtension {}

#[gdextension(entry_symbol = a, foo)]
unsafe impl ExtensionLibrary for MyExtension {}

#[gdextension(entry_symbol)]
unsafe impl ExtensionLibrary for MyExtension {}

#[gdextension(entry_symbol = 1)]
unsafe impl ExtensionLibrary for MyExtension {}

#[gdextension(entry_symbol = a b)]
unsafe impl ExtensionLibrary for MyExtension {}

#[gdextension(entry_symbol = a, entry_symbol = b)]
unsafe impl ExtensionLibrary for MyExtension {}

#[gdextension(entry_point = a b, entry_symbol = 1)]
unsafe impl ExtensionLibrary for MyExtension {}

#[gdextension(foo, bar = 1)]
unsafe impl ExtensionLibrary for MyExtension {}
