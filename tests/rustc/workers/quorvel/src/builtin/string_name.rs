//! Interned engine names.

use std::ffi::CStr;
use std::fmt;

use crate::sys;

/// The engine's name type (here a plain string).
#[derive(Clone, Default, PartialEq, Eq, Hash)]
pub struct StringName(String);

impl StringName {
    /// The engine's pointer to the name; valid while the name lives.
    pub fn string_sys(&self) -> sys::GDExtensionConstStringNamePtr {
        self as *const Self as sys::GDExtensionConstStringNamePtr
    }

    /// # Safety
    /// `ptr` comes from `string_sys` of a name that is still alive.
    pub unsafe fn from_string_sys<'a>(ptr: sys::GDExtensionConstStringNamePtr) -> &'a StringName {
        &*(ptr as *const StringName)
    }
}

impl From<&str> for StringName {
    fn from(s: &str) -> Self {
        Self(s.to_owned())
    }
}

impl From<&CStr> for StringName {
    fn from(s: &CStr) -> Self {
        Self(s.to_str().expect("engine names are UTF-8").to_owned())
    }
}

impl fmt::Display for StringName {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(&self.0)
    }
}

impl fmt::Debug for StringName {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "&\"{}\"", self.0.escape_debug())
    }
}
