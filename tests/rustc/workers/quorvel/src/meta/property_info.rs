//! The description of one property or parameter.

use crate::builtin::StringName;
use crate::sys;

#[derive(Clone, Debug)]
pub struct PropertyInfo {
    pub property_name: StringName,
    /// Stand-in: the name of the Rust type.
    pub type_name: StringName,
}

impl PropertyInfo {
    /// The engine's form; it points into `self`, which must outlive it.
    pub fn property_sys(&self) -> sys::GDExtensionPropertyInfo {
        sys::GDExtensionPropertyInfo {
            name: self.property_name.string_sys(),
            type_name: self.type_name.string_sys(),
        }
    }
}
