//! Capabilities that generated code implements for a class.

use std::any::Any;

/// The registrations of a class's `#[verev_api]` blocks: its methods and signals, its
/// constants, and the remote-call settings of its methods on a node.
pub trait ImplementsVerevApi {
    fn __register_methods();
    fn __register_constants();
    fn __register_rpcs(_object: &mut dyn Any) {}
}
