//! Registration macros and the engine's C interface.

use std::ffi::{c_char, c_void};

pub mod interface;
mod method_call;
pub use interface::{
    get_library, interface_fn, plugin_execute_pre_main, GDExtensionConstStringNamePtr,
    GDExtensionObjectPtr, GDExtensionPropertyInfo,
};
pub use method_call::*;

/// `plugin_add!(REGISTRY in path::to::module; value)` pushes `value` into the
/// `Mutex<Vec<_>>` static `REGISTRY` of that module before `main` runs, through a
/// function in the `.init_array` section (Linux).
#[doc(hidden)]
#[macro_export]
macro_rules! __plugin_add {
    ($registry:ident in :: $($module:ident)::+ ; $value:expr) => {
        $crate::__plugin_add!(@register (:: $($module)::+ :: $registry), $value);
    };
    ($registry:ident in $($module:ident)::+ ; $value:expr) => {
        $crate::__plugin_add!(@register ($($module)::+ :: $registry), $value);
    };
    (@register ($($registry:tt)+), $value:expr) => {
        const _: () = {
            extern "C" fn __register() {
                $($registry)+.lock().unwrap().push($value);
            }
            #[used]
            #[link_section = ".init_array"]
            static __REGISTER: extern "C" fn() = __register;
        };
    };
}
pub use crate::__plugin_add as plugin_add;

/// Items that keep a library reloadable; nothing to do outside the engine.
#[doc(hidden)]
#[macro_export]
macro_rules! __register_hot_reload_workaround {
    () => {
        const _: () = ();
    };
}
pub use crate::__register_hot_reload_workaround as register_hot_reload_workaround;

pub type GDExtensionBool = u8;
pub type GDExtensionClassLibraryPtr = *mut c_void;
pub type GDExtensionInterfaceFunctionPtr = Option<unsafe extern "C" fn()>;
pub type GDExtensionInterfaceGetProcAddress =
    Option<unsafe extern "C" fn(p_function_name: *const c_char) -> GDExtensionInterfaceFunctionPtr>;

pub type GDExtensionInitializationLevel = u32;

#[repr(C)]
pub struct GDExtensionInitialization {
    pub minimum_initialization_level: GDExtensionInitializationLevel,
    pub userdata: *mut c_void,
    pub initialize: Option<unsafe extern "C" fn(*mut c_void, GDExtensionInitializationLevel)>,
    pub deinitialize: Option<unsafe extern "C" fn(*mut c_void, GDExtensionInitializationLevel)>,
}

pub type GDExtensionInitializationFunction = Option<
    unsafe extern "C" fn(
        p_get_proc_address: GDExtensionInterfaceGetProcAddress,
        p_library: GDExtensionClassLibraryPtr,
        r_initialization: *mut GDExtensionInitialization,
    ) -> GDExtensionBool,
>;
