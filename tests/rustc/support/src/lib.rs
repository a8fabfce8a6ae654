//! Calls into generated code as the engine makes them: a variant call or a pointer call of a
//! registered method, and a call of an overridden engine virtual through its callback.

use std::any::Any;
use std::ffi::c_void;

use quorvel::builtin::Variant;
use quorvel::register::private::method::{registered_method, RegisteredMethod};
use quorvel::sys;

/// The registered method `class::name`; a method that is not registered ends the run.
pub fn method(class: &str, name: &str) -> RegisteredMethod {
    registered_method(class, name).unwrap_or_else(|| panic!("{class}::{name} is not registered"))
}

/// A variant call of `class::name`, as the engine makes it from a script. A call error is
/// printed (`  error <kind> argument <index> expected <count or type>`); the result is the
/// returned variant, `Nil` after an error.
pub fn varcall(class: &str, name: &str, instance: sys::GDExtensionClassInstancePtr, args: &[Variant]) -> Variant {
    let arg_ptrs: Vec<sys::GDExtensionConstVariantPtr> =
        args.iter().map(|a| a as *const Variant as *const c_void).collect();
    let mut ret = Variant::Nil;
    let mut err = sys::GDExtensionCallError::default();
    unsafe {
        method(class, name).varcall.expect("a variant-call wrapper")(
            std::ptr::null_mut(),
            instance,
            arg_ptrs.as_ptr(),
            args.len() as sys::GDExtensionInt,
            &mut ret as *mut Variant as sys::GDExtensionVariantPtr,
            &mut err,
        );
    }
    if err.error != sys::GDEXTENSION_CALL_OK {
        println!("  error {} argument {} expected {}", err.error, err.argument, err.expected);
    }
    ret
}

/// A pointer call of `class::name`; each argument must have the exact type of its parameter,
/// and `R` that of the result.
pub fn ptrcall<R: Default>(
    class: &str,
    name: &str,
    instance: sys::GDExtensionClassInstancePtr,
    args: &[&dyn Any],
) -> R {
    let wrapper = method(class, name).ptrcall.expect("a pointer-call wrapper");
    typed_call(args, |args, ret| unsafe { wrapper(std::ptr::null_mut(), instance, args, ret) })
}

/// A call of an engine virtual through its callback, with arguments and result typed as for
/// a pointer call.
pub fn virtual_call<R: Default>(
    callback: sys::GDExtensionClassCallVirtual,
    instance: sys::GDExtensionClassInstancePtr,
    args: &[&dyn Any],
) -> R {
    let callback = callback.expect("an overridden virtual");
    typed_call(args, |args, ret| unsafe { callback(instance, args, ret) })
}

/// Hands `call` the pointers to each argument and to a result of type `R`, as a pointer
/// call and a virtual's callback take them, and returns the result.
fn typed_call<R: Default>(
    args: &[&dyn Any],
    call: impl FnOnce(*const sys::GDExtensionConstTypePtr, sys::GDExtensionTypePtr),
) -> R {
    let arg_ptrs: Vec<sys::GDExtensionConstTypePtr> =
        args.iter().map(|a| *a as *const dyn Any as *const c_void).collect();
    let mut ret = R::default();
    call(arg_ptrs.as_ptr(), &mut ret as *mut R as sys::GDExtensionTypePtr);
    ret
}
