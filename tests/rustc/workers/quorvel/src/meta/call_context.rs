//! What a call wrapper tells the runtime about the method it calls, and how a call fails.

use std::fmt;

/// The class and method of a call, for error reports.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct CallContext<'a> {
    pub class_name: &'a str,
    pub function_name: &'a str,
}

impl<'a> CallContext<'a> {
    pub const fn func(class_name: &'a str, function_name: &'a str) -> Self {
        Self { class_name, function_name }
    }
}

impl fmt::Display for CallContext<'_> {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        write!(f, "{}::{}", self.class_name, self.function_name)
    }
}

/// A call that the runtime refused before it reached the method.
#[derive(Clone, Debug, PartialEq, Eq)]
pub enum CallError {
    /// The caller passed `given` arguments to a method of `expected` parameters.
    ArgumentCount { call: String, expected: usize, given: usize },
    /// Argument `index` (from 0) has a type the parameter does not accept.
    ArgumentType { call: String, index: usize, given: &'static str },
}

impl fmt::Display for CallError {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match self {
            CallError::ArgumentCount { call, expected, given } => {
                write!(f, "{call}: expected {expected} arguments, got {given}")
            }
            CallError::ArgumentType { call, index, given } => {
                write!(f, "{call}: argument {index} cannot be a {given}")
            }
        }
    }
}
