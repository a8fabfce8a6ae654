#[gdextension(entry_symbol = my_init)]
/// Outer attributes, doc comments included, are dropped; inner ones stay.
#[allow(dead_code)]
unsafe impl quorvel::init::ExtensionLibrary for MyExtension {
    #![allow(unused)]
    fn on_level_init(level: i32) {
        let _ = level;
    }
}
