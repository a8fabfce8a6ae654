#[class(no_init)]
struct Player {
    #[var]
    speed: f64,
    #[var(get)]
    r#type: i32,
}

impl ::quorvel::obj::VerevClass for Player {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Player"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Player {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Player_Funcs {}

impl Player {
    pub fn get_speed(&self) -> <f64 as ::quorvel::meta::VerevConvert>::Via {
        <f64 as ::quorvel::register::property::Var>::get_property(&self.speed)
    }
    pub fn set_speed(&mut self, speed: <f64 as ::quorvel::meta::VerevConvert>::Via) {
        <f64 as ::quorvel::register::property::Var>::set_property(&mut self.speed, speed);
    }
    pub fn get_type(&self) -> <i32 as ::quorvel::meta::VerevConvert>::Via {
        <i32 as ::quorvel::register::property::Var>::get_property(&self.r#type)
    }
}

impl __quorvel_Player_Funcs {
    #[doc = "The Rust function `get_speed` is registered with Verev as `get_speed`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const get_speed: &str = "get_speed";
    #[doc = "The Rust function `set_speed` is registered with Verev as `set_speed`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const set_speed: &str = "set_speed";
    #[doc = "The Rust function `get_type` is registered with Verev as `get_type`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const get_type: &str = "get_type";
}

impl ::quorvel::obj::cap::ImplementsVerevExports for Player {
    fn __register_exports() {
        {
            {
                use ::quorvel::obj::VerevClass;
                use ::quorvel::register::private::method::ClassMethodInfo;
                use ::quorvel::builtin::{StringName, Variant};
                use ::quorvel::sys;
                type Sig = (<f64 as ::quorvel::meta::VerevConvert>::Via,);
                let method_name = StringName::from("get_speed");
                unsafe extern "C" fn varcall_fn(
                    _method_data: *mut std::ffi::c_void,
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstVariantPtr,
                    arg_count: sys::GDExtensionInt,
                    ret: sys::GDExtensionVariantPtr,
                    err: *mut sys::GDExtensionCallError,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Player", "get_speed");
                    ::quorvel::private::handle_varcall_panic(
                        &call_ctx,
                        &mut *err,
                        || <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            arg_count,
                            ret,
                            err,
                            |instance_ptr, params| {
                                let () = params;
                                let storage = unsafe {
                                    ::quorvel::private::as_storage::<Player>(instance_ptr)
                                };
                                let instance = ::quorvel::private::Storage::get(storage);
                                instance.get_speed()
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Player", "get_speed");
                    let _success = ::quorvel::private::handle_panic(
                        || &call_ctx,
                        || <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            ret,
                            |instance_ptr, params| {
                                let () = params;
                                let storage = unsafe {
                                    ::quorvel::private::as_storage::<Player>(instance_ptr)
                                };
                                let instance = ::quorvel::private::Storage::get(storage);
                                instance.get_speed()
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
                ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "get_speed");
                method_info.register_extension_class_method();
            };
        }
        {
            {
                use ::quorvel::obj::VerevClass;
                use ::quorvel::register::private::method::ClassMethodInfo;
                use ::quorvel::builtin::{StringName, Variant};
                use ::quorvel::sys;
                type Sig = ((), <f64 as ::quorvel::meta::VerevConvert>::Via);
                let method_name = StringName::from("set_speed");
                unsafe extern "C" fn varcall_fn(
                    _method_data: *mut std::ffi::c_void,
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstVariantPtr,
                    arg_count: sys::GDExtensionInt,
                    ret: sys::GDExtensionVariantPtr,
                    err: *mut sys::GDExtensionCallError,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Player", "set_speed");
                    ::quorvel::private::handle_varcall_panic(
                        &call_ctx,
                        &mut *err,
                        || <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            arg_count,
                            ret,
                            err,
                            |instance_ptr, params| {
                                let (speed,) = params;
                                let storage = unsafe {
                                    ::quorvel::private::as_storage::<Player>(instance_ptr)
                                };
                                let mut instance = ::quorvel::private::Storage::get_mut(storage);
                                instance.set_speed(speed)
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Player", "set_speed");
                    let _success = ::quorvel::private::handle_panic(
                        || &call_ctx,
                        || <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            ret,
                            |instance_ptr, params| {
                                let (speed,) = params;
                                let storage = unsafe {
                                    ::quorvel::private::as_storage::<Player>(instance_ptr)
                                };
                                let mut instance =
                                    ::quorvel::private::Storage::get_mut(storage);
                                instance.set_speed(speed)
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
                        &["speed"],
                    )
                };
                ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "set_speed");
                method_info.register_extension_class_method();
            };
        }
        {
            ::quorvel::register::private::register_var::<Player, f64>(
                "speed",
                __quorvel_Player_Funcs::get_speed,
                __quorvel_Player_Funcs::set_speed,
                <f64 as ::quorvel::register::property::Var>::var_hint(),
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
        {
            {
                use ::quorvel::obj::VerevClass;
                use ::quorvel::register::private::method::ClassMethodInfo;
                use ::quorvel::builtin::{StringName, Variant};
                use ::quorvel::sys;
                type Sig = (<i32 as ::quorvel::meta::VerevConvert>::Via,);
                let method_name = StringName::from("get_type");
                unsafe extern "C" fn varcall_fn(
                    _method_data: *mut std::ffi::c_void,
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstVariantPtr,
                    arg_count: sys::GDExtensionInt,
                    ret: sys::GDExtensionVariantPtr,
                    err: *mut sys::GDExtensionCallError,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Player", "get_type");
                    ::quorvel::private::handle_varcall_panic(
                        &call_ctx,
                        &mut *err,
                        || <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            arg_count,
                            ret,
                            err,
                            |instance_ptr, params| {
                                let () = params;
                                let storage = unsafe {
                                    ::quorvel::private::as_storage::<Player>(instance_ptr)
                                };
                                let instance = ::quorvel::private::Storage::get(storage);
                                instance.get_type()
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Player", "get_type");
                    let _success = ::quorvel::private::handle_panic(
                        || &call_ctx,
                        || <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            ret,
                            |instance_ptr, params| {
                                let () = params;
                                let storage = unsafe {
                                    ::quorvel::private::as_storage::<Player>(instance_ptr)
                                };
                                let instance = ::quorvel::private::Storage::get(storage);
                                instance.get_type()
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
                ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "get_type");
                method_info.register_extension_class_method();
            };
        }
        {
            ::quorvel::register::private::register_var::<Player, i32>(
                "type",
                __quorvel_Player_Funcs::get_type,
                "",
                <i32 as ::quorvel::register::property::Var>::var_hint(),
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
    }
}

impl ::quorvel::obj::UserClass for Player {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig {
            is_tool: false,
        }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Player>(self);
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Player>(::quorvel::private::PluginItem::Struct(
        ::quorvel::private::Struct::new::<Player>()
    ))
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Player);
