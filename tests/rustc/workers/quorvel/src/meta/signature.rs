//! Signature tuples `(Ret, P1, ..., Pn)`: they convert a call's arguments, run the
//! forwarding closure of a call wrapper with them and hand its result back to the engine.

use std::cell::Cell;

use crate::builtin::{GString, StringName, Variant};
use crate::meta::{CallContext, CallError, PropertyInfo};
use crate::obj::Gd;
use crate::sys;

/// A parameter or return type of a registered method, as a variant.
pub trait VariantArg: Sized {
    fn from_variant(variant: &Variant) -> Option<Self>;
    fn to_variant(&self) -> Variant;
}

impl VariantArg for () {
    fn from_variant(variant: &Variant) -> Option<Self> {
        matches!(variant, Variant::Nil).then_some(())
    }
    fn to_variant(&self) -> Variant {
        Variant::Nil
    }
}

impl VariantArg for bool {
    fn from_variant(variant: &Variant) -> Option<Self> {
        match variant {
            Variant::Bool(b) => Some(*b),
            _ => None,
        }
    }
    fn to_variant(&self) -> Variant {
        Variant::Bool(*self)
    }
}

macro_rules! variant_arg_int {
    ($($ty:ty),*) => {$(
        impl VariantArg for $ty {
            fn from_variant(variant: &Variant) -> Option<Self> {
                match variant {
                    Variant::Int(i) => <$ty>::try_from(*i).ok(),
                    _ => None,
                }
            }
            fn to_variant(&self) -> Variant {
                Variant::Int(*self as i64)
            }
        }
    )*};
}
variant_arg_int!(i8, i16, i32, i64, u8, u16, u32);

macro_rules! variant_arg_float {
    ($($ty:ty),*) => {$(
        impl VariantArg for $ty {
            fn from_variant(variant: &Variant) -> Option<Self> {
                match variant {
                    Variant::Float(f) => Some(*f as $ty),
                    _ => None,
                }
            }
            fn to_variant(&self) -> Variant {
                Variant::Float(*self as f64)
            }
        }
    )*};
}
variant_arg_float!(f32, f64);

impl VariantArg for GString {
    fn from_variant(variant: &Variant) -> Option<Self> {
        match variant {
            Variant::String(s) => Some(s.clone()),
            _ => None,
        }
    }
    fn to_variant(&self) -> Variant {
        Variant::String(self.clone())
    }
}

impl<T: 'static> VariantArg for Gd<T> {
    fn from_variant(variant: &Variant) -> Option<Self> {
        match variant {
            // The address came from `obj_sys` of a live object.
            Variant::Object(addr) => Some(unsafe { Gd::from_obj_sys(*addr as sys::GDExtensionObjectPtr) }),
            _ => None,
        }
    }
    fn to_variant(&self) -> Variant {
        Variant::Object(self.obj_sys() as usize)
    }
}

/// What both kinds of call know of a signature.
pub trait SignatureTuple {
    /// The parameters, as the forwarding closure takes them: `(P1, ..., Pn,)`.
    type Params;
    type Ret;
    const PARAM_COUNT: usize;
}

/// Calls with variant arguments and a variant result.
pub trait VarcallSignatureTuple: SignatureTuple {
    /// # Safety
    /// `args_ptr` points to `arg_count` variants, `ret` to a variant.
    unsafe fn in_varcall(
        instance_ptr: sys::GDExtensionClassInstancePtr,
        call_ctx: &CallContext,
        args_ptr: *const sys::GDExtensionConstVariantPtr,
        arg_count: sys::GDExtensionInt,
        ret: sys::GDExtensionVariantPtr,
        err: *mut sys::GDExtensionCallError,
        func: impl FnOnce(sys::GDExtensionClassInstancePtr, Self::Params) -> Self::Ret,
    ) -> Result<(), CallError>;

    /// The description of the parameter at `index` (0 for the first after the return
    /// slot), named `name`.
    fn param_property_info(index: usize, name: &str) -> PropertyInfo;

    /// Calls the override of `method_name` that the script of `object_ptr` has, with
    /// `args`, and gives back its result.
    ///
    /// # Safety
    /// `method_sname_ptr` comes from `string_sys` of a live name, `object_ptr` names a live
    /// object with a script that overrides the method.
    unsafe fn out_script_virtual_call(
        class_name: &str,
        method_name: &str,
        method_sname_ptr: sys::GDExtensionConstStringNamePtr,
        object_ptr: sys::GDExtensionObjectPtr,
        args: Self::Params,
    ) -> Self::Ret;
}

/// Calls with pointers to values of the exact parameter types and to room for the result.
pub trait PtrcallSignatureTuple: SignatureTuple {
    /// # Safety
    /// `args_ptr` points to one pointer per parameter, each to a value of its type; `ret`
    /// to room for a value of the return type.
    unsafe fn in_ptrcall(
        instance_ptr: sys::GDExtensionClassInstancePtr,
        call_ctx: &CallContext,
        args_ptr: *const sys::GDExtensionConstTypePtr,
        ret: sys::GDExtensionTypePtr,
        func: impl FnOnce(sys::GDExtensionClassInstancePtr, Self::Params) -> Self::Ret,
        call_type: sys::PtrcallType,
    );
}

thread_local! {
    static LAST_PTRCALL_TYPE: Cell<Option<sys::PtrcallType>> = const { Cell::new(None) };
}

/// The call type of this thread's latest pointer call, for a test program to show.
pub fn last_ptrcall_type() -> Option<sys::PtrcallType> {
    LAST_PTRCALL_TYPE.with(Cell::get)
}

macro_rules! count {
    () => { 0 };
    ($head:ident $($tail:ident)*) => { 1 + count!($($tail)*) };
}

macro_rules! impl_signature_tuple {
    ($($p:ident $index:tt),*) => {
        impl<R: VariantArg, $($p: VariantArg + Clone),*> SignatureTuple for (R, $($p,)*) {
            type Params = ($($p,)*);
            type Ret = R;
            const PARAM_COUNT: usize = count!($($p)*);
        }

        impl<R: VariantArg, $($p: VariantArg + Clone),*> VarcallSignatureTuple for (R, $($p,)*) {
            #[allow(unused_variables)]
            unsafe fn in_varcall(
                instance_ptr: sys::GDExtensionClassInstancePtr,
                call_ctx: &CallContext,
                args_ptr: *const sys::GDExtensionConstVariantPtr,
                arg_count: sys::GDExtensionInt,
                ret: sys::GDExtensionVariantPtr,
                err: *mut sys::GDExtensionCallError,
                func: impl FnOnce(sys::GDExtensionClassInstancePtr, Self::Params) -> Self::Ret,
            ) -> Result<(), CallError> {
                let expected = <Self as SignatureTuple>::PARAM_COUNT;
                if arg_count as usize != expected {
                    return Err(CallError::ArgumentCount {
                        call: call_ctx.to_string(),
                        expected,
                        given: arg_count as usize,
                    });
                }
                let params = ($({
                    let arg = &*(*args_ptr.add($index) as *const Variant);
                    $p::from_variant(arg).ok_or_else(|| CallError::ArgumentType {
                        call: call_ctx.to_string(),
                        index: $index,
                        given: arg.type_name(),
                    })?
                },)*);
                let result = func(instance_ptr, params);
                *(ret as *mut Variant) = result.to_variant();
                Ok(())
            }

            fn param_property_info(index: usize, name: &str) -> PropertyInfo {
                let types: &[&str] = &[$(std::any::type_name::<$p>()),*];
                let type_name = types.get(index).unwrap_or_else(|| panic!("no parameter {index}"));
                PropertyInfo { property_name: StringName::from(name), type_name: StringName::from(*type_name) }
            }

            #[allow(unused_variables)]
            unsafe fn out_script_virtual_call(
                class_name: &str,
                method_name: &str,
                method_sname_ptr: sys::GDExtensionConstStringNamePtr,
                object_ptr: sys::GDExtensionObjectPtr,
                args: Self::Params,
            ) -> Self::Ret {
                let sname = StringName::from_string_sys(method_sname_ptr);
                assert_eq!(sname.to_string(), method_name, "the name looked up is the name called");
                let args: Vec<Variant> = vec![$(args.$index.to_variant()),*];
                let result = crate::private::call_script_method(object_ptr, sname, &args)
                    .unwrap_or_else(|| panic!("{class_name}::{method_name}: no script override"));
                R::from_variant(&result)
                    .unwrap_or_else(|| panic!("{class_name}::{method_name}: script returned {result:?}"))
            }
        }

        impl<R: VariantArg, $($p: VariantArg + Clone),*> PtrcallSignatureTuple for (R, $($p,)*) {
            #[allow(unused_variables)]
            unsafe fn in_ptrcall(
                instance_ptr: sys::GDExtensionClassInstancePtr,
                call_ctx: &CallContext,
                args_ptr: *const sys::GDExtensionConstTypePtr,
                ret: sys::GDExtensionTypePtr,
                func: impl FnOnce(sys::GDExtensionClassInstancePtr, Self::Params) -> Self::Ret,
                call_type: sys::PtrcallType,
            ) {
                LAST_PTRCALL_TYPE.with(|last| last.set(Some(call_type)));
                let params = ($((*(*args_ptr.add($index) as *const $p)).clone(),)*);
                let result = func(instance_ptr, params);
                if std::mem::size_of::<R>() != 0 {
                    std::ptr::write(ret as *mut R, result);
                }
            }
        }
    };
}

impl_signature_tuple!();
impl_signature_tuple!(P0 0);
impl_signature_tuple!(P0 0, P1 1);
impl_signature_tuple!(P0 0, P1 1, P2 2);
impl_signature_tuple!(P0 0, P1 1, P2 2, P3 3);
impl_signature_tuple!(P0 0, P1 1, P2 2, P3 3, P4 4);
