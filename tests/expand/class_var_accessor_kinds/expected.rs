#[class(no_init)]
struct Car {
    #[var(get)]
    ammo: i32,
    #[var(get = current_speed, set)]
    speed: f64,
    #[var(get = read_fuel)]
    fuel: f32,
    #[var(set = shift)]
    gear: i32,
    wheels: u8,
}

impl ::quorvel::obj::VerevClass for Car {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Car"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Car {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Car_Funcs {}

impl Car {
    pub fn get_ammo(&self) -> <i32 as ::quorvel::meta::VerevConvert>::Via {
        <i32 as ::quorvel::register::property::Var>::get_property(&self.ammo)
    }
    pub fn set_speed(&mut self, speed: <f64 as ::quorvel::meta::VerevConvert>::Via) {
        <f64 as ::quorvel::register::property::Var>::set_property(&mut self.speed, speed);
    }
}

impl __quorvel_Car_Funcs {
    #[doc = "The Rust function `get_ammo` is registered with Verev as `get_ammo`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const get_ammo: &str = "get_ammo";
    #[doc = "The Rust function `set_speed` is registered with Verev as `set_speed`."]
    #[doc(hidden)]
    #[allow(non_upper_case_globals)]
    pub const set_speed: &str = "set_speed";
}

impl ::quorvel::obj::cap::ImplementsVerevExports for Car {
    fn __register_exports() {
        {
            {
                use ::quorvel::obj::VerevClass;
                use ::quorvel::register::private::method::ClassMethodInfo;
                use ::quorvel::builtin::{StringName, Variant};
                use ::quorvel::sys;
                type Sig = (<i32 as ::quorvel::meta::VerevConvert>::Via,);
                let method_name = StringName::from("get_ammo");
                unsafe extern "C" fn varcall_fn(
                    _method_data: *mut std::ffi::c_void,
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstVariantPtr,
                    arg_count: sys::GDExtensionInt,
                    ret: sys::GDExtensionVariantPtr,
                    err: *mut sys::GDExtensionCallError,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Car", "get_ammo");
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
                                    ::quorvel::private::as_storage::<Car>(instance_ptr)
                                };
                                let instance = ::quorvel::private::Storage::get(storage);
                                instance.get_ammo()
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Car", "get_ammo");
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
                                    ::quorvel::private::as_storage::<Car>(instance_ptr)
                                };
                                let instance = ::quorvel::private::Storage::get(storage);
                                instance.get_ammo()
                            },
                            sys::PtrcallType::Standard,
                        )
                    );
                };
                let method_info = unsafe {
                    ClassMethodInfo::from_signature::<Car, Sig>(
                        method_name,
                        Some(varcall_fn),
                        Some(ptrcall_fn),
                        ::quorvel::global::MethodFlags::NORMAL
                            | ::quorvel::global::MethodFlags::CONST,
                        &[],
                    )
                };
                ::quorvel::private::out!("   Register fn:   {}::{}", "Car", "get_ammo");
                method_info.register_extension_class_method();
            };
        }
        {
            ::quorvel::register::private::register_var::<Car, i32>(
                "ammo",
                __quorvel_Car_Funcs::get_ammo,
                "",
                <i32 as ::quorvel::register::property::Var>::var_hint(),
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
        {
            #[allow(path_statements)]
            Self::current_speed;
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Car", "set_speed");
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
                                    ::quorvel::private::as_storage::<Car>(instance_ptr)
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Car", "set_speed");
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
                                    ::quorvel::private::as_storage::<Car>(instance_ptr)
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
                    ClassMethodInfo::from_signature::<Car, Sig>(
                        method_name,
                        Some(varcall_fn),
                        Some(ptrcall_fn),
                        ::quorvel::global::MethodFlags::NORMAL,
                        &["speed"],
                    )
                };
                ::quorvel::private::out!("   Register fn:   {}::{}", "Car", "set_speed");
                method_info.register_extension_class_method();
            };
        }
        {
            ::quorvel::register::private::register_var::<Car, f64>(
                "speed",
                __quorvel_Car_Funcs::current_speed,
                __quorvel_Car_Funcs::set_speed,
                <f64 as ::quorvel::register::property::Var>::var_hint(),
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
        {
            #[allow(path_statements)]
            Self::read_fuel;
        }
        {
            ::quorvel::register::private::register_var::<Car, f32>(
                "fuel",
                __quorvel_Car_Funcs::read_fuel,
                "",
                <f32 as ::quorvel::register::property::Var>::var_hint(),
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
        {
            #[allow(path_statements)]
            Self::shift;
        }
        {
            ::quorvel::register::private::register_var::<Car, i32>(
                "gear",
                "",
                __quorvel_Car_Funcs::shift,
                <i32 as ::quorvel::register::property::Var>::var_hint(),
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
    }
}

impl ::quorvel::obj::UserClass for Car {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig {
            is_tool: false,
        }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Car>(self);
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Car>(::quorvel::private::PluginItem::Struct(
        ::quorvel::private::Struct::new::<Car>()
    ))
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Car);
