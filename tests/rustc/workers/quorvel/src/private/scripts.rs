//! Scripts attached to objects: the stand-in engine keeps, per object, the methods its
//! script overrides.

use std::sync::Mutex;

use crate::builtin::{StringName, Variant};
use crate::sys;

/// A script's version of a method: gets the arguments, gives the result.
pub type ScriptMethod = fn(&[Variant]) -> Variant;

static SCRIPT_METHODS: Mutex<Vec<(usize, StringName, ScriptMethod)>> = Mutex::new(Vec::new());

/// Gives the object's script an override of `method_name`.
pub fn attach_script_method(object_ptr: sys::GDExtensionObjectPtr, method_name: &str, method: ScriptMethod) {
    SCRIPT_METHODS.lock().unwrap().push((object_ptr as usize, StringName::from(method_name), method));
}

fn find(object_ptr: sys::GDExtensionObjectPtr, name: &StringName) -> Option<ScriptMethod> {
    let methods = SCRIPT_METHODS.lock().unwrap();
    methods.iter().find(|(obj, n, _)| *obj == object_ptr as usize && n == name).map(|(_, _, m)| *m)
}

/// Whether the object's script overrides the method.
///
/// # Safety
/// `method_sname_ptr` comes from `string_sys` of a live name.
pub unsafe fn has_virtual_script_method(
    object_ptr: sys::GDExtensionObjectPtr,
    method_sname_ptr: sys::GDExtensionConstStringNamePtr,
) -> bool {
    find(object_ptr, StringName::from_string_sys(method_sname_ptr)).is_some()
}

pub(crate) fn call_script_method(
    object_ptr: sys::GDExtensionObjectPtr,
    name: &StringName,
    args: &[Variant],
) -> Option<Variant> {
    find(object_ptr, name).map(|method| method(args))
}
