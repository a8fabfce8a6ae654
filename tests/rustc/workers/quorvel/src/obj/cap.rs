//! Capabilities that generated code implements for a class.

use std::any::Any;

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

/// The registrations of a class's `#[verev_api]` blocks: its methods and signals, its
/// constants, and the remote-call settings of its methods on a node.
pub trait ImplementsVerevApi {
    fn __register_methods();
    fn __register_constants();
    fn __register_rpcs(_object: &mut dyn Any) {}
}
