//! The engine functions that generated code calls by name, and what the stand-in engine
//! keeps of those calls.

use std::ffi::c_void;
use std::sync::Mutex;

use super::{GDExtensionClassLibraryPtr, GDExtensionInt};
use crate::builtin::StringName;

pub type GDExtensionObjectPtr = *mut c_void;
pub type GDExtensionConstStringNamePtr = *const c_void;

/// The engine's description of one property or parameter.
#[repr(C)]
#[derive(Clone, Copy, Debug)]
pub struct GDExtensionPropertyInfo {
    pub name: GDExtensionConstStringNamePtr,
    /// Stand-in: the name of the parameter's Rust type.
    pub type_name: GDExtensionConstStringNamePtr,
}

/// `interface_fn!(name)`: the engine function `name`, to call directly.
#[doc(hidden)]
#[macro_export]
macro_rules! __interface_fn {
    ($name:ident) => {
        $crate::sys::interface::$name
    };
}
pub use crate::__interface_fn as interface_fn;

/// `plugin_execute_pre_main!({ ... })` runs the block once before `main`, through a
/// function in the `.init_array` section (Linux).
#[doc(hidden)]
#[macro_export]
macro_rules! __plugin_execute_pre_main {
    ($body:block) => {
        const _: () = {
            extern "C" fn __pre_main() $body
            #[used]
            #[link_section = ".init_array"]
            static __PRE_MAIN: extern "C" fn() = __pre_main;
        };
    };
}
pub use crate::__plugin_execute_pre_main as plugin_execute_pre_main;

static LIBRARY: u8 = 0;

/// The pointer by which the engine knows this library.
pub fn get_library() -> GDExtensionClassLibraryPtr {
    &LIBRARY as *const u8 as *mut c_void
}

/// A signal as the engine keeps it after registration.
#[derive(Clone, Debug)]
pub struct RegisteredSignal {
    pub class_name: String,
    pub signal_name: String,
    /// `name: type` of each parameter.
    pub params: Vec<String>,
}

/// Every signal registered so far, in registration order.
pub static REGISTERED_SIGNALS: Mutex<Vec<RegisteredSignal>> = Mutex::new(Vec::new());

/// # Safety
/// The name pointers come from `string_sys`, `args` points to `count` infos.
pub unsafe fn classdb_register_extension_class_signal(
    library: GDExtensionClassLibraryPtr,
    class_name: GDExtensionConstStringNamePtr,
    signal_name: GDExtensionConstStringNamePtr,
    args: *const GDExtensionPropertyInfo,
    count: GDExtensionInt,
) {
    assert_eq!(library, get_library(), "signal registered with a foreign library pointer");
    let params = (0..count as usize)
        .map(|i| {
            let info = &*args.add(i);
            format!("{}: {}", StringName::from_string_sys(info.name), StringName::from_string_sys(info.type_name))
        })
        .collect();
    REGISTERED_SIGNALS.lock().unwrap().push(RegisteredSignal {
        class_name: StringName::from_string_sys(class_name).to_string(),
        signal_name: StringName::from_string_sys(signal_name).to_string(),
        params,
    });
}
