//! Entry symbols: one `#[gdextension]` per module.

pub mod default_symbol {
    use quorvel::init::ExtensionLibrary;

    pub struct DefaultExtension;

    #[gdextension]
    unsafe impl ExtensionLibrary for DefaultExtension {}
}

pub mod custom_symbol {
    pub struct CustomExtension;

    #[gdextension(entry_symbol = my_init)]
    /// Outer attributes are dropped, inner ones stay.
    #[allow(dead_code)]
    unsafe impl quorvel::init::ExtensionLibrary for CustomExtension {
        #![allow(unused)]
        fn min_level() -> u32 {
            3
        }
    }
}

pub mod deprecated_key {
    use quorvel::init::ExtensionLibrary;

    pub struct LegacyExtension;

    #[gdextension(entry_point = legacy_init)]
    unsafe impl ExtensionLibrary for LegacyExtension {}
}
