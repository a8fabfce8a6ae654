//! The engine functions that generated registration code calls, and what the engine keeps
//! of their calls.

use std::ffi::c_void;
use std::sync::Mutex;

use crate::builtin::StringName;
use crate::sys::{GDExtensionClassLibraryPtr, GDExtensionInt};

/// The engine's description of one property or parameter.
#[repr(C)]
pub struct GDExtensionPropertyInfo {
    /// Points to a `StringName`.
    pub name: *mut c_void,
    pub usage: u32,
}

/// A signal as the engine keeps it after registration.
#[derive(Clone, Debug, PartialEq)]
pub struct RegisteredSignal {
    pub class_name: String,
    pub signal_name: String,
    pub param_names: Vec<String>,
}

/// Every signal registered so far, in registration order.
pub static REGISTERED_SIGNALS: Mutex<Vec<RegisteredSignal>> = Mutex::new(Vec::new());

/// The library pointer the engine gave the extension (none outside the engine).
pub fn get_library() -> GDExtensionClassLibraryPtr {
    std::ptr::null_mut()
}

unsafe fn string_name<'a>(ptr: *const c_void) -> &'a StringName {
    &*(ptr as *const StringName)
}

/// # Safety
/// The names point to `StringName`s and `params` to `count` infos, all alive for the call.
pub unsafe extern "C" fn classdb_register_extension_class_signal(
    _library: GDExtensionClassLibraryPtr,
    class_name: *const c_void,
    signal_name: *const c_void,
    params: *const GDExtensionPropertyInfo,
    count: GDExtensionInt,
) {
    let param_names = (0..count as usize)
        .map(|i| string_name((*params.add(i)).name).to_string())
        .collect();
    REGISTERED_SIGNALS.lock().unwrap().push(RegisteredSignal {
        class_name: string_name(class_name).to_string(),
        signal_name: string_name(signal_name).to_string(),
        param_names,
    });
}

/// `interface_fn!(name)`: the engine function `name`, callable directly.
#[doc(hidden)]
#[macro_export]
macro_rules! __interface_fn {
    ($name:ident) => {
        $crate::sys::$name
    };
}
pub use crate::__interface_fn as interface_fn;
