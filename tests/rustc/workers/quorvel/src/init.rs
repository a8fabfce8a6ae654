//! Loading the extension library.

use std::any::type_name;
use std::sync::Mutex;

use crate::sys;

/// Implemented (unsafely) by the one type that declares the library an extension.
pub unsafe trait ExtensionLibrary {
    fn min_level() -> sys::GDExtensionInitializationLevel {
        2
    }
}

/// The extension types loaded so far, for a test program to show.
pub static LOADED_LIBRARIES: Mutex<Vec<&'static str>> = Mutex::new(Vec::new());

/// Called by the entry symbol that `#[gdextension]` emits.
pub unsafe fn __quorvel_load_library<E: ExtensionLibrary>(
    get_proc_address: sys::GDExtensionInterfaceGetProcAddress,
    library: sys::GDExtensionClassLibraryPtr,
    init: *mut sys::GDExtensionInitialization,
) -> sys::GDExtensionBool {
    let _ = (get_proc_address, library);
    if init.is_null() {
        return 0;
    }
    (*init).minimum_initialization_level = E::min_level();
    LOADED_LIBRARIES.lock().unwrap().push(type_name::<E>());
    1
}
