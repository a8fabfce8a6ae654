impl Player {
    fn ping(&self) {}
}

#[allow(non_upper_case_globals)]
#[doc(hidden)]
static __registration_methods_Player: std::sync::Mutex<Vec<fn()>> =
    std::sync::Mutex::new(Vec::new());

#[allow(non_upper_case_globals)]
#[doc(hidden)]
static __registration_constants_Player: std::sync::Mutex<Vec<fn()>> =
    std::sync::Mutex::new(Vec::new());

impl ::quorvel::obj::cap::ImplementsVerevApi for Player {
    fn __register_methods() {
        let guard = __registration_methods_Player.lock().unwrap();
        for f in guard.iter() {
            f();
        }
    }
    fn __register_constants() {
        let guard = __registration_constants_Player.lock().unwrap();
        for f in guard.iter() {
            f();
        }
    }
}

::quorvel::sys::plugin_execute_pre_main!({
    __registration_methods_Player.lock().unwrap().push(|| {
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("ping");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "ping");
                ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        arg_count,
                        ret,
                        err,
                        |instance_ptr, params| {
                            let () = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            let instance = ::quorvel::private::Storage::get(storage);
                            instance.ping()
                        },
                    )
                );
            };
            unsafe extern "C" fn ptrcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstTypePtr,
                ret: sys::GDExtensionTypePtr,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "ping");
                let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        ret,
                        |instance_ptr, params| {
                            let () = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            let instance = ::quorvel::private::Storage::get(storage);
                            instance.ping()
                        },
                        sys::PtrcallType::Standard,
                    )
                );
            };
            let method_info = unsafe {
                ClassMethodInfo::from_signature::<Player, Sig>(
                    method_name,
                    Some(varcall_fn),
                    Some(ptrcall_fn),
                    ::quorvel::global::MethodFlags::NORMAL
                        | ::quorvel::global::MethodFlags::CONST,
                    &[],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "ping");
            method_info.register_extension_class_method();
        };
        unsafe {
            use ::quorvel::sys;
            let parameters_info: [::quorvel::meta::PropertyInfo; 0usize] = [];
            let mut parameters_info_sys: [sys::GDExtensionPropertyInfo; 0usize] =
                std::array::from_fn(|i| parameters_info[i].property_sys());
            let signal_name = ::quorvel::builtin::StringName::from("started");
            sys::interface_fn!(classdb_register_extension_class_signal)(
                sys::get_library(),
                <Player as ::quorvel::obj::VerevClass>::class_name().string_sys(),
                signal_name.string_sys(),
                parameters_info_sys.as_ptr(),
                sys::GDExtensionInt::from(0usize as i64),
            );
        }
        unsafe {
            use ::quorvel::sys;
            let parameters_info: [::quorvel::meta::PropertyInfo; 2usize] = [
                <((), i32, Gd<Node>) as quorvel::meta::VarcallSignatureTuple>::param_property_info(0usize, "damage"),
                <((), i32, Gd<Node>) as quorvel::meta::VarcallSignatureTuple>::param_property_info(1usize, "source"),
            ];
            let mut parameters_info_sys: [sys::GDExtensionPropertyInfo; 2usize] =
                std::array::from_fn(|i| parameters_info[i].property_sys());
            let signal_name = ::quorvel::builtin::StringName::from("hit");
            sys::interface_fn!(classdb_register_extension_class_signal)(
                sys::get_library(),
                <Player as ::quorvel::obj::VerevClass>::class_name().string_sys(),
                signal_name.string_sys(),
                parameters_info_sys.as_ptr(),
                sys::GDExtensionInt::from(2usize as i64),
            );
        }
        #[cfg(feature = "net")]
        unsafe {
            use ::quorvel::sys;
            let parameters_info: [::quorvel::meta::PropertyInfo; 2usize] = [
                <((), i64, Gd<Player>) as quorvel::meta::VarcallSignatureTuple>::param_property_info(0usize, "id"),
                <((), i64, Gd<Player>) as quorvel::meta::VarcallSignatureTuple>::param_property_info(1usize, "other"),
            ];
            let mut parameters_info_sys: [sys::GDExtensionPropertyInfo; 2usize] =
                std::array::from_fn(|i| parameters_info[i].property_sys());
            let signal_name = ::quorvel::builtin::StringName::from("joined");
            sys::interface_fn!(classdb_register_extension_class_signal)(
                sys::get_library(),
                <Player as ::quorvel::obj::VerevClass>::class_name().string_sys(),
                signal_name.string_sys(),
                parameters_info_sys.as_ptr(),
                sys::GDExtensionInt::from(2usize as i64),
            );
        }
        unsafe {
            use ::quorvel::sys;
            let parameters_info: [::quorvel::meta::PropertyInfo; 1usize] = [
                <((), i32) as quorvel::meta::VarcallSignatureTuple>::param_property_info(0usize, "in"),
            ];
            let mut parameters_info_sys: [sys::GDExtensionPropertyInfo; 1usize] =
                std::array::from_fn(|i| parameters_info[i].property_sys());
            let signal_name = ::quorvel::builtin::StringName::from("loop");
            sys::interface_fn!(classdb_register_extension_class_signal)(
                sys::get_library(),
                <Player as ::quorvel::obj::VerevClass>::class_name().string_sys(),
                signal_name.string_sys(),
                parameters_info_sys.as_ptr(),
                sys::GDExtensionInt::from(1usize as i64),
            );
        }
    });
    __registration_constants_Player.lock().unwrap().push(|| {

    });
});

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Player>(::quorvel::private::PluginItem::InherentImpl(
        ::quorvel::private::InherentImpl::new::<Player>()
    ))
);

impl __quorvel_Player_Funcs {
    #[doc = "The Rust function `ping` is registered with Verev as `ping`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const ping: &str = "ping";
}
