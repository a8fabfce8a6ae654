//! Registration of the parts of a class.

pub mod method;
mod property;
pub use property::{register_export, register_var, RegisteredProperty, REGISTERED_PROPERTIES};

use std::sync::Mutex;

use crate::obj::VerevClass;

/// The classes whose remote-call settings were registered, in call order.
pub static RPCS_REGISTERED: Mutex<Vec<String>> = Mutex::new(Vec::new());

/// Registers the remote-call settings of an object's class, just before its `ready`.
pub fn auto_register_rpcs<C: VerevClass>(_object: &mut C) {
    RPCS_REGISTERED.lock().unwrap().push(C::class_name().to_string());
}
