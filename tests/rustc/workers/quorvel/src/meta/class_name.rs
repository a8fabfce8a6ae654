//! Engine class names, allocated once per class and copied from then on.

use std::ffi::CStr;
use std::fmt;
use std::sync::Mutex;

use crate::builtin::StringName;
use crate::sys;

static NAMES: Mutex<Vec<String>> = Mutex::new(Vec::new());
// The engine's form of each name, at the same index; never freed.
static SYS_NAMES: Mutex<Vec<&'static StringName>> = Mutex::new(Vec::new());

/// The engine-side name of a class: a small handle to a name allocated once.
#[derive(Clone, Copy, PartialEq, Eq, Hash)]
pub struct ClassName {
    index: usize,
}

impl ClassName {
    fn alloc(text: String) -> Self {
        let mut names = NAMES.lock().unwrap();
        SYS_NAMES.lock().unwrap().push(Box::leak(Box::new(StringName::from(text.as_str()))));
        names.push(text);
        Self { index: names.len() - 1 }
    }

    /// A new name from an ASCII text.
    pub fn alloc_next_ascii(text: &'static CStr) -> Self {
        let text = text.to_str().expect("class name is UTF-8");
        assert!(text.is_ascii(), "alloc_next_ascii(): {text:?} is not ASCII");
        Self::alloc(text.to_string())
    }

    /// A new name from any text.
    pub fn alloc_next_unicode(text: &'static str) -> Self {
        Self::alloc(text.to_string())
    }

    /// The engine's pointer to the name.
    pub fn string_sys(&self) -> sys::GDExtensionConstStringNamePtr {
        SYS_NAMES.lock().unwrap()[self.index].string_sys()
    }

    /// Every name allocated so far, in allocation order.
    pub fn allocated() -> Vec<String> {
        NAMES.lock().unwrap().clone()
    }
}

impl fmt::Display for ClassName {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(&NAMES.lock().unwrap()[self.index])
    }
}

impl fmt::Debug for ClassName {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "ClassName({self})")
    }
}
