//! Registration of the parts of a class.

pub mod constant;
pub mod method;
mod property;
pub use property::{register_export, register_var, RegisteredProperty, REGISTERED_PROPERTIES};

/// Called by a class's `__before_ready`: configures the remote calls of the object's node.
pub fn auto_register_rpcs<C: 'static>(object: &mut C) {
    crate::private::register_rpcs_of(object);
}
