//! Errors of conversions from engine values.

use std::fmt;

/// A value that did not convert: a message and, when there is one, the rejected value.
#[derive(Clone, Debug, PartialEq)]
pub struct ConvertError {
    message: String,
    value: Option<String>,
}

impl ConvertError {
    pub fn new(message: impl Into<String>) -> Self {
        Self { message: message.into(), value: None }
    }

    /// The rejected value is kept in its debug rendering.
    pub fn with_error_value(message: impl Into<String>, value: impl fmt::Debug) -> Self {
        Self { message: message.into(), value: Some(format!("{value:?}")) }
    }

    pub fn message(&self) -> &str {
        &self.message
    }

    pub fn value(&self) -> Option<&str> {
        self.value.as_deref()
    }
}

impl fmt::Display for ConvertError {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        match &self.value {
            Some(value) => write!(f, "{}: {}", self.message, value),
            None => f.write_str(&self.message),
        }
    }
}

impl std::error::Error for ConvertError {}
