#[class(no_init)]
struct Hero {
    #[export(range = (0.0, 10.0))]
    health: f64,
    #[var(set)]
    _speed: f64,
}

impl ::quorvel::obj::VerevClass for Hero {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Hero"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Hero {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Hero_Funcs {}

impl Hero {
    pub fn get_health(&self) -> <f64 as ::quorvel::meta::VerevConvert>::Via {
        <f64 as ::quorvel::register::property::Var>::get_property(&self.health)
    }
    pub fn set_health(&mut self, health: <f64 as ::quorvel::meta::VerevConvert>::Via) {
        <f64 as ::quorvel::register::property::Var>::set_property(&mut self.health, health);
    }
    pub fn set__speed(&mut self, _speed: <f64 as ::quorvel::meta::VerevConvert>::Via) {
        <f64 as ::quorvel::register::property::Var>::set_property(&mut self._speed, _speed);
    }
}

impl __quorvel_Hero_Funcs {
    #[doc = "The Rust function `get_health` is registered with Verev as `get_health`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const get_health: &str = "get_health";
    #[doc = "The Rust function `set_health` is registered with Verev as `set_health`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const set_health: &str = "set_health";
    #[doc = "The Rust function `set__speed` is registered with Verev as `set__speed`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const set__speed: &str = "set__speed";
}

impl ::quorvel::obj::cap::ImplementsVerevExports for Hero {
    fn __register_exports() {
        {
            {
                use ::quorvel::obj::VerevClass;
                use ::quorvel::register::private::method::ClassMethodInfo;
                use ::quorvel::builtin::{StringName, Variant};
                use ::quorvel::sys;
                type Sig = (<f64 as ::quorvel::meta::VerevConvert>::Via,);
                let method_name = StringName::from("get_health");
                unsafe extern "C" fn varcall_fn(
                    _method_data: *mut std::ffi::c_void,
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstVariantPtr,
                    arg_count: sys::GDExtensionInt,
                    ret: sys::GDExtensionVariantPtr,
                    err: *mut sys::GDExtensionCallError,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Hero", "get_health");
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
                                    ::quorvel::private::as_storage::<Hero>(instance_ptr)
                                };
                                let instance = ::quorvel::private::Storage::get(storage);
                                instance.get_health()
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Hero", "get_health");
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
                                    ::quorvel::private::as_storage::<Hero>(instance_ptr)
                                };
                                let instance = ::quorvel::private::Storage::get(storage);
                                instance.get_health()
                            },
                            sys::PtrcallType::Standard,
                        )
                    );
                };
                let method_info = unsafe {
                    ClassMethodInfo::from_signature::<Hero, Sig>(
                        method_name,
                        Some(varcall_fn),
                        Some(ptrcall_fn),
                        ::quorvel::global::MethodFlags::NORMAL
                            | ::quorvel::global::MethodFlags::CONST,
                        &[],
                    )
                };
                ::quorvel::private::out!("   Register fn:   {}::{}", "Hero", "get_health");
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
                let method_name = StringName::from("set_health");
                unsafe extern "C" fn varcall_fn(
                    _method_data: *mut std::ffi::c_void,
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstVariantPtr,
                    arg_count: sys::GDExtensionInt,
                    ret: sys::GDExtensionVariantPtr,
                    err: *mut sys::GDExtensionCallError,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Hero", "set_health");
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
                                let (health,) = params;
                                let storage = unsafe {
                                    ::quorvel::private::as_storage::<Hero>(instance_ptr)
                                };
                                let mut instance = ::quorvel::private::Storage::get_mut(storage);
                                instance.set_health(health)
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Hero", "set_health");
                    let _success = ::quorvel::private::handle_panic(
                        || &call_ctx,
                        || <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            ret,
                            |instance_ptr, params| {
                                let (health,) = params;
                                let storage = unsafe {
                                    ::quorvel::private::as_storage::<Hero>(instance_ptr)
                                };
                                let mut instance =
                                    ::quorvel::private::Storage::get_mut(storage);
                                instance.set_health(health)
                            },
                            sys::PtrcallType::Standard,
                        )
                    );
                };
                let method_info = unsafe {
                    ClassMethodInfo::from_signature::<Hero, Sig>(
                        method_name,
                        Some(varcall_fn),
                        Some(ptrcall_fn),
                        ::quorvel::global::MethodFlags::NORMAL,
                        &["health"],
                    )
                };
                ::quorvel::private::out!("   Register fn:   {}::{}", "Hero", "set_health");
                method_info.register_extension_class_method();
            };
        }
        {
            ::quorvel::register::private::register_export::<Hero, f64>(
                "health",
                __quorvel_Hero_Funcs::get_health,
                __quorvel_Hero_Funcs::set_health,
                ::quorvel::register::property::export_info_functions::export_range(
                    0.0,
                    10.0,
                    None,
                    false,
                    false,
                    false,
                    false || false,
                    false,
                    false,
                    None
                ),
                ::quorvel::global::PropertyUsageFlags::DEFAULT,
            );
        }
        {
            {
                use ::quorvel::obj::VerevClass;
                use ::quorvel::register::private::method::ClassMethodInfo;
                use ::quorvel::builtin::{StringName, Variant};
                use ::quorvel::sys;
                type Sig = ((), <f64 as ::quorvel::meta::VerevConvert>::Via);
                let method_name = StringName::from("set__speed");
                unsafe extern "C" fn varcall_fn(
                    _method_data: *mut std::ffi::c_void,
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstVariantPtr,
                    arg_count: sys::GDExtensionInt,
                    ret: sys::GDExtensionVariantPtr,
                    err: *mut sys::GDExtensionCallError,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Hero", "set__speed");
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
                                    ::quorvel::private::as_storage::<Hero>(instance_ptr)
                                };
                                let mut instance = ::quorvel::private::Storage::get_mut(storage);
                                instance.set__speed(speed)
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Hero", "set__speed");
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
                                    ::quorvel::private::as_storage::<Hero>(instance_ptr)
                                };
                                let mut instance =
                                    ::quorvel::private::Storage::get_mut(storage);
                                instance.set__speed(speed)
                            },
                            sys::PtrcallType::Standard,
                        )
                    );
                };
                let method_info = unsafe {
                    ClassMethodInfo::from_signature::<Hero, Sig>(
                        method_name,
                        Some(varcall_fn),
                        Some(ptrcall_fn),
                        ::quorvel::global::MethodFlags::NORMAL,
                        &["speed"],
                    )
                };
                ::quorvel::private::out!("   Register fn:   {}::{}", "Hero", "set__speed");
                method_info.register_extension_class_method();
            };
        }
        {
            ::quorvel::register::private::register_var::<Hero, f64>(
                "_speed",
                "",
                __quorvel_Hero_Funcs::set__speed,
                <f64 as ::quorvel::register::property::Var>::var_hint(),
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
    }
}

impl ::quorvel::obj::UserClass for Hero {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig {
            is_tool: false,
        }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Hero>(self);
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Hero>(::quorvel::private::PluginItem::Struct(
        ::quorvel::private::Struct::new::<Hero>()
    ))
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Hero);
