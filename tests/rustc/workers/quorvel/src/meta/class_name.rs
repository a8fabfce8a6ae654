//! The engine name of a class.

use std::any::type_name;
use std::sync::Mutex;

use crate::builtin::StringName;
use crate::sys;

/// A class's engine name: a copyable handle to a name that lives for the whole run.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct ClassName {
    name: &'static StringName,
}

static NAMES: Mutex<Vec<&'static StringName>> = Mutex::new(Vec::new());

impl ClassName {
    /// The name `name`, allocated once per run.
    pub fn new(name: &str) -> Self {
        let mut names = NAMES.lock().unwrap();
        let wanted = StringName::from(name);
        if let Some(found) = names.iter().find(|n| ***n == wanted) {
            return Self { name: found };
        }
        let name: &'static StringName = Box::leak(Box::new(wanted));
        names.push(name);
        Self { name }
    }

    /// The last segment of the type's Rust name.
    pub fn of<T: ?Sized>() -> Self {
        Self::new(type_name::<T>().rsplit("::").next().unwrap_or_default())
    }

    pub fn string_sys(&self) -> sys::GDExtensionConstStringNamePtr {
        self.name.string_sys()
    }
}

impl std::fmt::Display for ClassName {
    fn fmt(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result {
        std::fmt::Display::fmt(self.name, f)
    }
}
