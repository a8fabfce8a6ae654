//! What the class derive adds to a user class beyond its registration.

use crate::private::ClassConfig;
use crate::sys;

/// Implemented for every class by `#[derive(VerevClass)]`.
pub trait UserClass {
    fn __config() -> ClassConfig;

    /// Runs when the engine calls `_ready`, before the user's `ready`.
    fn __before_ready(&mut self);

    /// The engine virtuals that the class serves without an interface block.
    fn __default_virtual_call(name: &str) -> sys::GDExtensionClassCallVirtual {
        let _ = name;
        None
    }
}
