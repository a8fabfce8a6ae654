//! Deprecation warnings for keys that still work: each id is a deprecated function that
//! `emit_deprecated_warning!(id)` calls in a constant, so the user's crate gets a warning.

#[macro_export]
#[doc(hidden)]
macro_rules! __emit_deprecated_warning {
    ($id:ident) => {
        const _: () = $crate::__deprecated::$id();
    };
}
pub use crate::__emit_deprecated_warning as emit_deprecated_warning;

#[deprecated = "#[gdextension(entry_point)] is deprecated; use #[gdextension(entry_symbol)] instead"]
pub const fn gdextension_entry_point() {}

#[deprecated = "#[export(range = (radians))] is deprecated; use #[export(range = (radians_as_degrees))] instead"]
pub const fn export_range_radians() {}

#[deprecated = "#[class(editor_plugin)] is deprecated; an EditorPlugin base class is registered as an editor plugin on its own"]
pub const fn class_editor_plugin() {}

#[deprecated = "#[class(hidden)] is deprecated; use #[class(internal)] instead"]
pub const fn class_hidden() {}

#[deprecated = "#[init(default = ...)] is deprecated; use #[init(val = ...)] instead"]
pub const fn init_default() {}
