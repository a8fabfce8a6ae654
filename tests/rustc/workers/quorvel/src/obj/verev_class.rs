//! The trait of user classes.

use crate::meta::ClassName;

/// Implemented for every class by `#[derive(VerevClass)]`; registration code brings it into
/// scope.
pub trait VerevClass: 'static {
    /// The engine class that the class extends.
    type Base: 'static;

    /// The class's engine name.
    fn class_name() -> ClassName;
}
