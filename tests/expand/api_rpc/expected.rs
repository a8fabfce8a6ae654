impl Player {
    fn explicit(&mut self) {}
    fn with_defaults(&mut self) {}
    fn all_keys(&mut self) {}
    fn others(&self) {}
    fn wrapped_channel(&self) {}
    fn external_config_fn(&mut self) {}
    fn func_then_rpc(&self) {}
    fn scripted(&self) {
        let object_ptr = <Self as ::quorvel::obj::WithBaseField>::base_field(self).obj_sys();
        let method_sname = ::quorvel::builtin::StringName::from(c"_scripted");
        let method_sname_ptr = method_sname.string_sys();
        let has_virtual_override =
            unsafe { ::quorvel::private::has_virtual_script_method(object_ptr, method_sname_ptr) };
        if has_virtual_override {
            type CallSig = ((),);
            let args = ();
            unsafe {
                <CallSig as ::quorvel::meta::VarcallSignatureTuple>::out_script_virtual_call(
                    "Player",
                    "_scripted",
                    method_sname_ptr,
                    object_ptr,
                    args,
                )
            }
        } else {
            Self::__earlybound_scripted(self,)
        }
    }
    fn plain(&self) {}
    #[cfg(debug_assertions)]
    fn debug_rpc(&self) {}
    fn __earlybound_scripted(&self) {}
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
    #[allow(clippy::needless_update)]
    fn __register_rpcs(object: &mut dyn ::std::any::Any) {
        use ::std::any::Any;
        use ::quorvel::register::RpcConfig;
        use ::quorvel::classes::multiplayer_api::RpcMode;
        use ::quorvel::classes::multiplayer_peer::TransferMode;
        use ::quorvel::classes::Node;
        use ::quorvel::obj::{WithBaseField, Gd};
        let this = object
            .downcast_ref::<Player>()
            .expect("bad type erasure when registering RPCs");
        let mut gd = ::quorvel::obj::WithBaseField::to_gd(this);
        let node = gd.upcast_mut::<Node>();
        {
            let args = RpcConfig {
                ..RpcConfig::default()
            };
            args.configure_node(node, "explicit")
        }
        {
            let args = RpcConfig {
                transfer_mode: TransferMode::UNRELIABLE_ORDERED,
                channel: 2u32,
                ..RpcConfig::default()
            };
            args.configure_node(node, "with_defaults")
        }
        {
            let args = RpcConfig {
                rpc_mode: RpcMode::AUTHORITY,
                transfer_mode: TransferMode::UNRELIABLE_ORDERED,
                call_local: false,
                channel: 2u32,
                ..RpcConfig::default()
            };
            args.configure_node(node, "all_keys")
        }
        {
            let args = RpcConfig {
                rpc_mode: RpcMode::ANY_PEER,
                transfer_mode: TransferMode::RELIABLE,
                call_local: true,
                ..RpcConfig::default()
            };
            args.configure_node(node, "others")
        }
        {
            let args = RpcConfig {
                transfer_mode: TransferMode::UNRELIABLE,
                channel: 1u32,
                ..RpcConfig::default()
            };
            args.configure_node(node, "wrapped_channel")
        }
        {
            let args = my_rpc_provider();
            args.configure_node(node, "external_config_fn")
        }
        {
            let args = RpcConfig {
                rpc_mode: RpcMode::ANY_PEER,
                ..RpcConfig::default()
            };
            args.configure_node(node, "renamed")
        }
        {
            let args = RpcConfig {
                ..RpcConfig::default()
            };
            args.configure_node(node, "_scripted")
        }
        {
            let args = RpcConfig {
                ..RpcConfig::default()
            };
            args.configure_node(node, "debug_rpc")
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
            let method_name = StringName::from("explicit");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "explicit");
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
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.explicit()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "explicit");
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
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.explicit()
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
                    ::quorvel::global::MethodFlags::NORMAL,
                    &[],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "explicit");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("with_defaults");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "with_defaults");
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
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.with_defaults()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "with_defaults");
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
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.with_defaults()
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
                    ::quorvel::global::MethodFlags::NORMAL,
                    &[],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "with_defaults");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("all_keys");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "all_keys");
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
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.all_keys()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "all_keys");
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
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.all_keys()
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
                    ::quorvel::global::MethodFlags::NORMAL,
                    &[],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "all_keys");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("others");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "others");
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
                            instance.others()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "others");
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
                            instance.others()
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
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "others");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("wrapped_channel");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "wrapped_channel");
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
                            instance.wrapped_channel()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "wrapped_channel");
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
                            instance.wrapped_channel()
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
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "wrapped_channel");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("external_config_fn");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "external_config_fn");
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
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.external_config_fn()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "external_config_fn");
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
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.external_config_fn()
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
                    ::quorvel::global::MethodFlags::NORMAL,
                    &[],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "external_config_fn");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("renamed");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "renamed");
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
                            instance.func_then_rpc()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "renamed");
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
                            instance.func_then_rpc()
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
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "renamed");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("_scripted");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "_scripted");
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
                            instance.scripted()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "_scripted");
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
                            instance.scripted()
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
                        | ::quorvel::global::MethodFlags::CONST
                        | ::quorvel::global::MethodFlags::VIRTUAL,
                    &[],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "_scripted");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("plain");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "plain");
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
                            instance.plain()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "plain");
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
                            instance.plain()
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
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "plain");
            method_info.register_extension_class_method();
        };
        #[cfg(debug_assertions)]
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("debug_rpc");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "debug_rpc");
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
                            instance.debug_rpc()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "debug_rpc");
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
                            instance.debug_rpc()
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
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "debug_rpc");
            method_info.register_extension_class_method();
        };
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
    #[doc = "The Rust function `explicit` is registered with Verev as `explicit`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const explicit: &str = "explicit";
    #[doc = "The Rust function `with_defaults` is registered with Verev as `with_defaults`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const with_defaults: &str = "with_defaults";
    #[doc = "The Rust function `all_keys` is registered with Verev as `all_keys`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const all_keys: &str = "all_keys";
    #[doc = "The Rust function `others` is registered with Verev as `others`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const others: &str = "others";
    #[doc = "The Rust function `wrapped_channel` is registered with Verev as `wrapped_channel`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const wrapped_channel: &str = "wrapped_channel";
    #[doc = "The Rust function `external_config_fn` is registered with Verev as `external_config_fn`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const external_config_fn: &str = "external_config_fn";
    #[doc = "The Rust function `func_then_rpc` is registered with Verev as `renamed`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const func_then_rpc: &str = "renamed";
    #[doc = "The Rust function `scripted` is registered with Verev as `_scripted`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const scripted: &str = "_scripted";
    #[doc = "The Rust function `plain` is registered with Verev as `plain`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const plain: &str = "plain";
    #[cfg(debug_assertions)]
    #[doc = "The Rust function `debug_rpc` is registered with Verev as `debug_rpc`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const debug_rpc: &str = "debug_rpc";
}
