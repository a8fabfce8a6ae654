//! Interned engine names.

use std::fmt;

/// The engine's name type (here a plain string).
#[derive(Clone, Default, PartialEq, Eq, Hash)]
pub struct StringName(String);

impl From<&str> for StringName {
    fn from(s: &str) -> Self {
        Self(s.to_owned())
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
