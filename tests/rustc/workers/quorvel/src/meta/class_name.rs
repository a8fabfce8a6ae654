//! Engine names of classes.

use std::ffi::{c_void, CStr};
use std::fmt;

use crate::builtin::StringName;

/// The engine name of a class, allocated once per class and copied freely.
#[derive(Clone, Copy, PartialEq, Eq)]
pub struct ClassName {
    name: &'static StringName,
}

impl ClassName {
    fn alloc(text: &str) -> Self {
        Self { name: Box::leak(Box::new(StringName::from(text))) }
    }

    /// A new class name from ASCII text.
    pub fn alloc_next_ascii(text: &'static CStr) -> Self {
        let text = text.to_str().expect("ASCII class name");
        assert!(text.is_ascii(), "class name {text:?} is not ASCII");
        Self::alloc(text)
    }

    /// A new class name from any text.
    pub fn alloc_next_unicode(text: &'static str) -> Self {
        Self::alloc(text)
    }

    /// The engine-level pointer form of the name: a pointer to its `StringName`.
    pub fn string_sys(&self) -> *const c_void {
        self.name as *const StringName as *const c_void
    }
}

impl fmt::Display for ClassName {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        fmt::Display::fmt(self.name, f)
    }
}

impl fmt::Debug for ClassName {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "ClassName({})", self.name)
    }
}
