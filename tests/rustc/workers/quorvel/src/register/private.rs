//! Registration of the parts of a class.

pub mod constant;
pub mod method;
mod property;
pub use property::{register_export, register_var, RegisteredProperty, REGISTERED_PROPERTIES};

use std::sync::Mutex;

use crate::obj::VerevClass;
use crate::private::{PluginItem, __VEREV_PLUGIN_REGISTRY};

/// The classes whose remote-call settings were registered, in call order.
pub static RPCS_REGISTERED: Mutex<Vec<String>> = Mutex::new(Vec::new());

/// Registers the remote-call settings of an object's class, just before its `ready`.
/// A class with a `#[verev_api]` block configures the remote calls of its methods on the
/// object's node.
pub fn auto_register_rpcs<C: VerevClass>(object: &mut C) {
    RPCS_REGISTERED.lock().unwrap().push(C::class_name().to_string());
    let register_rpcs = {
        let registry = __VEREV_PLUGIN_REGISTRY.lock().unwrap();
        registry.iter().find_map(|plugin| match &plugin.item {
            PluginItem::InherentImpl(api) if plugin.class_name == std::any::type_name::<C>() => {
                Some(api.register_rpcs_fn)
            }
            _ => None,
        })
    };
    if let Some(register_rpcs) = register_rpcs {
        register_rpcs(object);
    }
}
