impl Player {
    /// Jumps when high enough.
    pub fn jump(&mut self, height: f64) -> bool {
        height > 1.0
    }
    fn ping(&self) {}
    pub fn add(a: i64, b: i64) -> i64 {
        a + b
    }
    fn act(this: Gd<Self>, n: i32) -> i32 {
        n
    }
    fn hop(&mut self) -> i64 {
        2
    }
    fn hurt(&mut self, _: i64, _bonus: i64) -> i64 {
        _bonus
    }
    fn follow(&self, other: Gd<Self>) -> Option<Gd<Self>> {
        None
    }
    fn helper(&self) {}
    #[cfg(debug_assertions)]
    #[inline]
    fn debug_only(&self) -> bool {
        true
    }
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
            type Sig = (bool, f64);
            let method_name = StringName::from("jump");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "jump");
                ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        arg_count,
                        ret,
                        err,
                        |instance_ptr, params| {
                            let (height,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.jump(height)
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "jump");
                let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        ret,
                        |instance_ptr, params| {
                            let (height,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.jump(height)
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
                    &["height"],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "jump");
            method_info.register_extension_class_method();
        };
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
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = (i64, i64, i64);
            let method_name = StringName::from("add");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "add");
                ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        arg_count,
                        ret,
                        err,
                        |_, params| {
                            let (a, b,) = params;
                            Player::add(a, b)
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "add");
                let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        ret,
                        |_, params| {
                            let (a, b,) = params;
                            Player::add(a, b)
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
                    &["a", "b"],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "add");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = (i32, i32);
            let method_name = StringName::from("act");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "act");
                ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        arg_count,
                        ret,
                        err,
                        |instance_ptr, params| {
                            let (n,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            Player::act(::quorvel::private::Storage::get_gd(storage), n)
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "act");
                let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        ret,
                        |instance_ptr, params| {
                            let (n,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            Player::act(::quorvel::private::Storage::get_gd(storage), n)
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
                    &["n"],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "act");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = (i64,);
            let method_name = StringName::from("leap");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "leap");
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
                            instance.hop()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "leap");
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
                            instance.hop()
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
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "leap");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = (i64, i64, i64);
            let method_name = StringName::from("hurt");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "hurt");
                ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        arg_count,
                        ret,
                        err,
                        |instance_ptr, params| {
                            let (__unnamed_0, bonus,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.hurt(__unnamed_0, bonus)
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "hurt");
                let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        ret,
                        |instance_ptr, params| {
                            let (__unnamed_0, bonus,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.hurt(__unnamed_0, bonus)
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
                    &["__unnamed_0", "bonus"],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "hurt");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = (Option<Gd<Player>>, Gd<Player>);
            let method_name = StringName::from("follow");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "follow");
                ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        arg_count,
                        ret,
                        err,
                        |instance_ptr, params| {
                            let (other,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            let instance = ::quorvel::private::Storage::get(storage);
                            instance.follow(other)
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "follow");
                let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        ret,
                        |instance_ptr, params| {
                            let (other,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            let instance = ::quorvel::private::Storage::get(storage);
                            instance.follow(other)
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
                    &["other"],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "follow");
            method_info.register_extension_class_method();
        };
        #[cfg(debug_assertions)]
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = (bool,);
            let method_name = StringName::from("debug_only");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "debug_only");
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
                            instance.debug_only()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "debug_only");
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
                            instance.debug_only()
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
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "debug_only");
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
    #[doc = "The Rust function `jump` is registered with Verev as `jump`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const jump: &str = "jump";
    #[doc = "The Rust function `ping` is registered with Verev as `ping`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const ping: &str = "ping";
    #[doc = "The Rust function `add` is registered with Verev as `add`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const add: &str = "add";
    #[doc = "The Rust function `act` is registered with Verev as `act`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const act: &str = "act";
    #[doc = "The Rust function `hop` is registered with Verev as `leap`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const hop: &str = "leap";
    #[doc = "The Rust function `hurt` is registered with Verev as `hurt`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const hurt: &str = "hurt";
    #[doc = "The Rust function `follow` is registered with Verev as `follow`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const follow: &str = "follow";
    #[cfg(debug_assertions)]
    #[doc = "The Rust function `debug_only` is registered with Verev as `debug_only`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const debug_only: &str = "debug_only";
}
