impl game::Player {
    fn ping(&self) {}
    const MAX: i64 = 1;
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
    });
    __registration_constants_Player.lock().unwrap().push(|| {
        use ::quorvel::register::private::constant::*;
        use ::quorvel::meta::ClassName;
        use ::quorvel::builtin::StringName;
        ExportConstant::new(
            <Player as ::quorvel::obj::VerevClass>::class_name(),
            ConstantKind::Integer(IntegerConstant::new("MAX", Player::MAX))
        )
        .register();
    });
});

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Player>(::quorvel::private::PluginItem::InherentImpl(
        ::quorvel::private::InherentImpl::new::<Player>()
    ))
);

impl game::__quorvel_Player_Funcs {
    #[doc = "The Rust function `ping` is registered with Verev as `ping`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const ping: &str = "ping";
}

impl crate::game::Player {
    fn pong(game: i32) {}
}

::quorvel::sys::plugin_execute_pre_main!({
    __registration_methods_Player.lock().unwrap().push(|| {
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((), i32);
            let method_name = StringName::from("pong");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "pong");
                ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        arg_count,
                        ret,
                        err,
                        |_, params| {
                            let (game,) = params;
                            Player::pong(game)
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "pong");
                let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        ret,
                        |_, params| {
                            let (game,) = params;
                            Player::pong(game)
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
                        | ::quorvel::global::MethodFlags::STATIC,
                    &["game"],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "pong");
            method_info.register_extension_class_method();
        };
    });
    __registration_constants_Player.lock().unwrap().push(|| {

    });
});

impl crate::game::__quorvel_Player_Funcs {
    #[doc = "The Rust function `pong` is registered with Verev as `pong`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const pong: &str = "pong";
}
