//! Engine value types.

use std::fmt;

mod string_name;
mod variant;
pub use string_name::StringName;
pub use variant::Variant;

/// The engine's string type.
#[derive(Clone, Default, PartialEq, Eq, Hash)]
pub struct GString(String);

impl GString {
    pub fn new() -> Self {
        Self(String::new())
    }
}

impl From<&str> for GString {
    fn from(s: &str) -> Self {
        Self(s.to_owned())
    }
}

impl From<String> for GString {
    fn from(s: String) -> Self {
        Self(s)
    }
}

impl fmt::Display for GString {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        f.write_str(&self.0)
    }
}

impl fmt::Debug for GString {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "\"{}\"", self.0.escape_debug())
    }
}
