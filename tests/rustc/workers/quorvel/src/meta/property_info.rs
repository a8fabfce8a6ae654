//! The engine's description of one property.

use std::ffi::c_void;

use crate::builtin::StringName;
use crate::global::PropertyUsageFlags;
use crate::meta::PropertyHintInfo;
use crate::sys;

/// A property as the engine lists it: name, hint and usage.
#[derive(Clone, Debug, PartialEq)]
pub struct PropertyInfo {
    pub property_name: StringName,
    pub hint_info: PropertyHintInfo,
    pub usage: PropertyUsageFlags,
}

impl PropertyInfo {
    /// A property by name, without hint, stored and shown in the editor.
    pub fn new(name: &str) -> Self {
        Self {
            property_name: StringName::from(name),
            hint_info: PropertyHintInfo::none(),
            usage: PropertyUsageFlags::DEFAULT,
        }
    }

    /// The engine-level form, pointing into `self`, which must outlive it.
    pub fn property_sys(&self) -> sys::GDExtensionPropertyInfo {
        sys::GDExtensionPropertyInfo {
            name: self.property_name.string_sys() as *mut c_void,
            usage: self.usage.ord() as u32,
        }
    }
}
