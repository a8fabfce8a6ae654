//! The trait of user classes.

/// Implemented for every class by `#[derive(VerevClass)]`; registration code brings it into
/// scope.
pub trait VerevClass: 'static {}
