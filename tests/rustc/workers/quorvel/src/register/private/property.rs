//! Property registration: the engine's property table.

use std::any::type_name;
use std::sync::Mutex;

use crate::global::{PropertyHint, PropertyUsageFlags};
use crate::meta::PropertyHintInfo;
use crate::register::property::{Export, Var};

/// A property as the engine keeps it after registration.
#[derive(Clone, Debug)]
pub struct RegisteredProperty {
    pub class_name: &'static str,
    pub name: &'static str,
    pub getter: &'static str,
    pub setter: &'static str,
    pub hint: PropertyHint,
    pub hint_string: String,
    pub usage: PropertyUsageFlags,
    pub exported: bool,
}

/// Every property registered so far, in registration order.
pub static REGISTERED_PROPERTIES: Mutex<Vec<RegisteredProperty>> = Mutex::new(Vec::new());

fn register<C: 'static>(
    name: &'static str,
    getter: &'static str,
    setter: &'static str,
    hint: PropertyHintInfo,
    usage: PropertyUsageFlags,
    exported: bool,
) {
    let class_name = type_name::<C>().rsplit("::").next().unwrap_or_default();
    REGISTERED_PROPERTIES.lock().unwrap().push(RegisteredProperty {
        class_name,
        name,
        getter,
        setter,
        hint: hint.hint,
        hint_string: hint.hint_string.to_string(),
        usage,
        exported,
    });
}

/// A `#[var]` property of class `C` with the value type `T`; an accessor name is empty
/// when the property has none.
pub fn register_var<C: 'static, T: Var>(
    name: &'static str,
    getter: &'static str,
    setter: &'static str,
    hint: PropertyHintInfo,
    usage: PropertyUsageFlags,
) {
    register::<C>(name, getter, setter, hint, usage, false);
}

/// An `#[export]` property: as `register_var`, for a type that can be exported.
pub fn register_export<C: 'static, T: Export>(
    name: &'static str,
    getter: &'static str,
    setter: &'static str,
    hint: PropertyHintInfo,
    usage: PropertyUsageFlags,
) {
    register::<C>(name, getter, setter, hint, usage, true);
}
