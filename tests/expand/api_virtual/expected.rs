impl Player {
    fn language(&self) -> GString {
        let object_ptr = <Self as ::quorvel::obj::WithBaseField>::base_field(self).obj_sys();
        let method_sname = ::quorvel::builtin::StringName::from(c"_language");
        let method_sname_ptr = method_sname.string_sys();
        let has_virtual_override =
            unsafe { ::quorvel::private::has_virtual_script_method(object_ptr, method_sname_ptr) };
        if has_virtual_override {
            type CallSig = (GString,);
            let args = ();
            unsafe {
                <CallSig as ::quorvel::meta::VarcallSignatureTuple>::out_script_virtual_call(
                    "Player",
                    "_language",
                    method_sname_ptr,
                    object_ptr,
                    args,
                )
            }
        } else {
            Self::__earlybound_language(self,)
        }
    }
    pub fn greet(&mut self, other_arg: bool, __unnamed_0: i32, count: i64) -> i64 {
        let object_ptr = <Self as ::quorvel::obj::WithBaseField>::base_field(self).obj_sys();
        let method_sname = ::quorvel::builtin::StringName::from(c"_greet");
        let method_sname_ptr = method_sname.string_sys();
        let has_virtual_override =
            unsafe { ::quorvel::private::has_virtual_script_method(object_ptr, method_sname_ptr) };
        if has_virtual_override {
            type CallSig = (i64, bool, i32, i64);
            let args = (other_arg, __unnamed_0, count,);
            unsafe {
                <CallSig as ::quorvel::meta::VarcallSignatureTuple>::out_script_virtual_call(
                    "Player",
                    "_greet",
                    method_sname_ptr,
                    object_ptr,
                    args,
                )
            }
        } else {
            Self::__earlybound_greet(self, other_arg, __unnamed_0, count)
        }
    }
    fn talk(&self) {
        let object_ptr = <Self as ::quorvel::obj::WithBaseField>::base_field(self).obj_sys();
        let method_sname = ::quorvel::builtin::StringName::from(c"speak");
        let method_sname_ptr = method_sname.string_sys();
        let has_virtual_override =
            unsafe { ::quorvel::private::has_virtual_script_method(object_ptr, method_sname_ptr) };
        if has_virtual_override {
            type CallSig = ((),);
            let args = ();
            unsafe {
                <CallSig as ::quorvel::meta::VarcallSignatureTuple>::out_script_virtual_call(
                    "Player",
                    "speak",
                    method_sname_ptr,
                    object_ptr,
                    args,
                )
            }
        } else {
            Self::__earlybound_talk(self,)
        }
    }
    /// Poked from a script.
    #[cfg(debug_assertions)]
    fn poke(this: Gd<Self>, times: i32) {
        let object_ptr = this.obj_sys();
        let method_sname = ::quorvel::builtin::StringName::from(c"_poke");
        let method_sname_ptr = method_sname.string_sys();
        let has_virtual_override =
            unsafe { ::quorvel::private::has_virtual_script_method(object_ptr, method_sname_ptr) };
        if has_virtual_override {
            type CallSig = ((), i32);
            let args = (times,);
            unsafe {
                <CallSig as ::quorvel::meta::VarcallSignatureTuple>::out_script_virtual_call(
                    "Player",
                    "_poke",
                    method_sname_ptr,
                    object_ptr,
                    args,
                )
            }
        } else {
            Self::__earlybound_poke(this, times)
        }
    }
    fn after(&self) {}
    fn __earlybound_language(&self) -> GString {
        GString::from("rust")
    }
    pub fn __earlybound_greet(&mut self, other_arg: bool, __unnamed_0: i32, mut _count: i64) -> i64 {
        _count += 1;
        _count
    }
    fn __earlybound_talk(&self) {}
    /// Poked from a script.
    #[cfg(debug_assertions)]
    fn __earlybound_poke(mut this: Gd<Self>, times: i32) {
        this.bind_mut().times += times;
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
            type Sig = (GString,);
            let method_name = StringName::from("_language");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "_language");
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
                            instance.language()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "_language");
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
                            instance.language()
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
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "_language");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = (i64, bool, i32, i64);
            let method_name = StringName::from("_greet");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "_greet");
                ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        arg_count,
                        ret,
                        err,
                        |instance_ptr, params| {
                            let (other_arg, __unnamed_0, count,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.greet(other_arg, __unnamed_0, count)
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "_greet");
                let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        ret,
                        |instance_ptr, params| {
                            let (other_arg, __unnamed_0, count,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            let mut instance = ::quorvel::private::Storage::get_mut(storage);
                            instance.greet(other_arg, __unnamed_0, count)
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
                        | ::quorvel::global::MethodFlags::VIRTUAL,
                    &["other_arg", "__unnamed_0", "count"],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "_greet");
            method_info.register_extension_class_method();
        };
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((),);
            let method_name = StringName::from("speak");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "speak");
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
                            instance.talk()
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "speak");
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
                            instance.talk()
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
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "speak");
            method_info.register_extension_class_method();
        };
        #[cfg(debug_assertions)]
        {
            use ::quorvel::obj::VerevClass;
            use ::quorvel::register::private::method::ClassMethodInfo;
            use ::quorvel::builtin::{StringName, Variant};
            use ::quorvel::sys;
            type Sig = ((), i32);
            let method_name = StringName::from("_poke");
            unsafe extern "C" fn varcall_fn(
                _method_data: *mut std::ffi::c_void,
                instance_ptr: sys::GDExtensionClassInstancePtr,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
            ) {
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "_poke");
                ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                    <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        arg_count,
                        ret,
                        err,
                        |instance_ptr, params| {
                            let (times,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            Player::poke(::quorvel::private::Storage::get_gd(storage), times)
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
                let call_ctx = ::quorvel::meta::CallContext::func("Player", "_poke");
                let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                    <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                        instance_ptr,
                        &call_ctx,
                        args_ptr,
                        ret,
                        |instance_ptr, params| {
                            let (times,) = params;
                            let storage =
                                unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                            Player::poke(::quorvel::private::Storage::get_gd(storage), times)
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
                        | ::quorvel::global::MethodFlags::VIRTUAL,
                    &["times"],
                )
            };
            ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "_poke");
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
    #[doc = "The Rust function `language` is registered with Verev as `_language`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const language: &str = "_language";
    #[doc = "The Rust function `greet` is registered with Verev as `_greet`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const greet: &str = "_greet";
    #[doc = "The Rust function `talk` is registered with Verev as `speak`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const talk: &str = "speak";
    #[cfg(debug_assertions)]
    #[doc = "The Rust function `poke` is registered with Verev as `_poke`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const poke: &str = "_poke";
}
