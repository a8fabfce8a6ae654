//! Registration of the parts of a class.

pub mod method;
mod property;
pub use property::{register_export, register_var, RegisteredProperty, REGISTERED_PROPERTIES};
