//! Capabilities that generated code implements for a class.

use crate::obj::{Base, VerevClass};

/// Registers the class's properties and their accessors.
pub trait ImplementsVerevExports {
    fn __register_exports();
}

/// Makes a new instance from its engine object: the generated constructor of
/// `#[class(init)]`, or the user's `init`.
pub trait VerevDefault: VerevClass {
    fn __verev_user_init(base: Base<Self::Base>) -> Self;
}
