unsafe impl ExtensionLibrary for MyExtension {}

#[no_mangle]
unsafe extern "C" fn quorvel_rust_init(
    get_proc_address: ::quorvel::sys::GDExtensionInterfaceGetProcAddress,
    library: ::quorvel::sys::GDExtensionClassLibraryPtr,
    init: *mut ::quorvel::sys::GDExtensionInitialization,
) -> ::quorvel::sys::GDExtensionBool {
    #[cfg(target_os = "emscripten")]
    emscripten_preregistration();
    ::quorvel::init::__quorvel_load_library::<MyExtension>(get_proc_address, library, init)
}

fn __static_type_check() {
    let _unused: ::quorvel::sys::GDExtensionInitializationFunction = Some(quorvel_rust_init);
}

#[cfg(target_os = "linux")]
::quorvel::sys::register_hot_reload_workaround!();
