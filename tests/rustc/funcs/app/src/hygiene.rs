//! A method whose parameters are named like the forwarding closure's own locals
//! (`storage`, `instance`, `instance_ptr`): the registration's locals are hygienic, so the
//! closure passes the user's values on. A declarative macro gives the locals it writes the
//! same hygiene as mixed-site spans do, while the parameter names come from its caller, as
//! they come from the user's method.
#![allow(unused_imports, unused_unsafe, redundant_semicolons)]

use quorvel::builtin::Variant;
use quorvel::obj::VerevClass;
use quorvel::private::InstanceStorage;

pub struct Guard {
    pub hp: f64,
}

// Written by hand: the class derive is not what this suite checks.
impl VerevClass for Guard {
    type Base = quorvel::classes::Node;
    fn class_name() -> quorvel::meta::ClassName {
        static NAME: std::sync::OnceLock<quorvel::meta::ClassName> = std::sync::OnceLock::new();
        *NAME.get_or_init(|| quorvel::meta::ClassName::alloc_next_ascii(c"Guard"))
    }
}

impl Guard {
    pub fn hit(&mut self, storage: f64, instance: f64, instance_ptr: f64) -> f64 {
        self.hp -= storage + instance * 10.0 + instance_ptr * 100.0;
        self.hp
    }
}

macro_rules! register_hit {
    ($storage:ident, $instance:ident, $instance_ptr:ident) => {{
        use ::quorvel::obj::VerevClass;
        use ::quorvel::register::private::method::ClassMethodInfo;
        use ::quorvel::builtin::{StringName, Variant};
        use ::quorvel::sys;
        type Sig = (f64, f64, f64, f64);
        let method_name = StringName::from("hit");
        unsafe extern "C" fn varcall_fn(
            _method_data: *mut std::ffi::c_void,
            instance_ptr: sys::GDExtensionClassInstancePtr,
            args_ptr: *const sys::GDExtensionConstVariantPtr,
            arg_count: sys::GDExtensionInt,
            ret: sys::GDExtensionVariantPtr,
            err: *mut sys::GDExtensionCallError,
        ) {
            let call_ctx = ::quorvel::meta::CallContext::func("Guard", "hit");
            ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                    instance_ptr,
                    &call_ctx,
                    args_ptr,
                    arg_count,
                    ret,
                    err,
                    |instance_ptr, params| {
                        let ($storage, $instance, $instance_ptr,) = params;
                        let storage =
                            unsafe { ::quorvel::private::as_storage::<Guard>(instance_ptr) };
                        let mut instance = ::quorvel::private::Storage::get_mut(storage);
                        instance.hit($storage, $instance, $instance_ptr)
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
            let call_ctx = ::quorvel::meta::CallContext::func("Guard", "hit");
            let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                    instance_ptr,
                    &call_ctx,
                    args_ptr,
                    ret,
                    |instance_ptr, params| {
                        let ($storage, $instance, $instance_ptr,) = params;
                        let storage =
                            unsafe { ::quorvel::private::as_storage::<Guard>(instance_ptr) };
                        let mut instance = ::quorvel::private::Storage::get_mut(storage);
                        instance.hit($storage, $instance, $instance_ptr)
                    },
                    sys::PtrcallType::Standard,
                )
            );
        };
        let method_info = unsafe {
            ClassMethodInfo::from_signature::<Guard, Sig>(
                method_name,
                Some(varcall_fn),
                Some(ptrcall_fn),
                ::quorvel::global::MethodFlags::NORMAL,
                &["storage", "instance", "instance_ptr"],
            )
        };
        ::quorvel::private::out!("   Register fn:   {}::{}", "Guard", "hit");
        method_info.register_extension_class_method();
    }};
}

pub fn run() {
    register_hit!(storage, instance, instance_ptr);

    let guard = InstanceStorage::new(Guard { hp: 1000.0 });
    let this = guard.instance_ptr();
    let args = [Variant::Float(1.0), Variant::Float(2.0), Variant::Float(3.0)];
    let ret = suite_support::varcall("Guard", "hit", this, &args);
    println!("hygiene:");
    println!("  hit(storage 1, instance 2, instance_ptr 3) = {ret:?}");

    let out: f64 = suite_support::ptrcall("Guard", "hit", this, &[&0.5f64, &0.25f64, &0.125f64]);
    println!("  hit(storage 0.5, instance 0.25, instance_ptr 0.125) = {out}");
}
