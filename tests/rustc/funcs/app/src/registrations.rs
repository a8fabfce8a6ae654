//! The registration code of `Player`: one registration block per registered method and
//! the virtual callbacks of its engine interface, as the function registration emits them.
//! The unit tests of the generators hold their output to this file.
#![allow(unused_imports, unused_unsafe, redundant_semicolons)]

use quorvel::builtin::GString;

use crate::classes::{INode, Player};

pub fn register_player_methods() {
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
                ::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::CONST,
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
        type Sig = (GString, GString);
        let method_name = StringName::from("describe");
        unsafe extern "C" fn varcall_fn(
            _method_data: *mut std::ffi::c_void,
            instance_ptr: sys::GDExtensionClassInstancePtr,
            args_ptr: *const sys::GDExtensionConstVariantPtr,
            arg_count: sys::GDExtensionInt,
            ret: sys::GDExtensionVariantPtr,
            err: *mut sys::GDExtensionCallError,
        ) {
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "describe");
            ::quorvel::private::handle_varcall_panic(&call_ctx, &mut *err, ||
                <Sig as ::quorvel::meta::VarcallSignatureTuple>::in_varcall(
                    instance_ptr,
                    &call_ctx,
                    args_ptr,
                    arg_count,
                    ret,
                    err,
                    |instance_ptr, params| {
                        let (prefix,) = params;
                        let storage =
                            unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                        let instance = ::quorvel::private::Storage::get(storage);
                        instance.describe(prefix)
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
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "describe");
            let _success = ::quorvel::private::handle_panic(|| &call_ctx, ||
                <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                    instance_ptr,
                    &call_ctx,
                    args_ptr,
                    ret,
                    |instance_ptr, params| {
                        let (prefix,) = params;
                        let storage =
                            unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                        let instance = ::quorvel::private::Storage::get(storage);
                        instance.describe(prefix)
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
                ::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::CONST,
                &["prefix"],
            )
        };
        ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "describe");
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
                ::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::STATIC,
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
        type Sig = (i64,);
        let method_name = StringName::from("_on_hit");
        unsafe extern "C" fn varcall_fn(
            _method_data: *mut std::ffi::c_void,
            instance_ptr: sys::GDExtensionClassInstancePtr,
            args_ptr: *const sys::GDExtensionConstVariantPtr,
            arg_count: sys::GDExtensionInt,
            ret: sys::GDExtensionVariantPtr,
            err: *mut sys::GDExtensionCallError,
        ) {
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "_on_hit");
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
                        instance.on_hit()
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
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "_on_hit");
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
                        instance.on_hit()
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
        ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "_on_hit");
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
                ::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::CONST,
                &[],
            )
        };
        ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "debug_only");
        method_info.register_extension_class_method();
    };
    #[cfg(any())]
    {
        use ::quorvel::obj::VerevClass;
        use ::quorvel::register::private::method::ClassMethodInfo;
        use ::quorvel::builtin::{StringName, Variant};
        use ::quorvel::sys;
        type Sig = ((),);
        let method_name = StringName::from("never");
        unsafe extern "C" fn varcall_fn(
            _method_data: *mut std::ffi::c_void,
            instance_ptr: sys::GDExtensionClassInstancePtr,
            args_ptr: *const sys::GDExtensionConstVariantPtr,
            arg_count: sys::GDExtensionInt,
            ret: sys::GDExtensionVariantPtr,
            err: *mut sys::GDExtensionCallError,
        ) {
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "never");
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
                        instance.never()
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
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "never");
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
                        instance.never()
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
                ::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::CONST,
                &[],
            )
        };
        ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "never");
        method_info.register_extension_class_method();
    };
    {
        use ::quorvel::obj::VerevClass;
        use ::quorvel::register::private::method::ClassMethodInfo;
        use ::quorvel::builtin::{StringName, Variant};
        use ::quorvel::sys;
        type Sig = (i64,);
        let method_name = StringName::from("boom");
        unsafe extern "C" fn varcall_fn(
            _method_data: *mut std::ffi::c_void,
            instance_ptr: sys::GDExtensionClassInstancePtr,
            args_ptr: *const sys::GDExtensionConstVariantPtr,
            arg_count: sys::GDExtensionInt,
            ret: sys::GDExtensionVariantPtr,
            err: *mut sys::GDExtensionCallError,
        ) {
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "boom");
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
                        instance.boom()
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
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "boom");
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
                        instance.boom()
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
                ::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::CONST,
                &[],
            )
        };
        ::quorvel::private::out!("   Register fn:   {}::{}", "Player", "boom");
        method_info.register_extension_class_method();
    };
}

/// `ready` of `impl INode for Player`: the hidden hook, then the user's method.
pub fn player_ready_callback() -> ::quorvel::sys::GDExtensionClassCallVirtual {
    {
        use ::quorvel::sys;
        type Sig = ((),);
        unsafe extern "C" fn virtual_fn(
            instance_ptr: sys::GDExtensionClassInstancePtr,
            args_ptr: *const sys::GDExtensionConstTypePtr,
            ret: sys::GDExtensionTypePtr,
        ) {
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "ready");
            let _success = ::quorvel::private::handle_ptrcall_panic(&call_ctx, ||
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
                        instance.__before_ready();
                        <Player as INode>::ready(&mut instance,)
                    },
                    sys::PtrcallType::Virtual,
                )
            );
        }
        Some(virtual_fn)
    }
}

/// `process` of `impl INode for Player`.
pub fn player_process_callback() -> ::quorvel::sys::GDExtensionClassCallVirtual {
    {
        use ::quorvel::sys;
        type Sig = ((), f64);
        unsafe extern "C" fn virtual_fn(
            instance_ptr: sys::GDExtensionClassInstancePtr,
            args_ptr: *const sys::GDExtensionConstTypePtr,
            ret: sys::GDExtensionTypePtr,
        ) {
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "process");
            let _success = ::quorvel::private::handle_ptrcall_panic(&call_ctx, ||
                <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                    instance_ptr,
                    &call_ctx,
                    args_ptr,
                    ret,
                    |instance_ptr, params| {
                        let (delta,) = params;
                        let storage =
                            unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                        let mut instance = ::quorvel::private::Storage::get_mut(storage);
                        <Player as INode>::process(&mut instance, delta)
                    },
                    sys::PtrcallType::Virtual,
                )
            );
        }
        Some(virtual_fn)
    }
}

/// `label` of `impl INode for Player`, which takes `&self`.
pub fn player_label_callback() -> ::quorvel::sys::GDExtensionClassCallVirtual {
    {
        use ::quorvel::sys;
        type Sig = (GString,);
        unsafe extern "C" fn virtual_fn(
            instance_ptr: sys::GDExtensionClassInstancePtr,
            args_ptr: *const sys::GDExtensionConstTypePtr,
            ret: sys::GDExtensionTypePtr,
        ) {
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "label");
            let _success = ::quorvel::private::handle_ptrcall_panic(&call_ctx, ||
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
                        <Player as INode>::label(&instance,)
                    },
                    sys::PtrcallType::Virtual,
                )
            );
        }
        Some(virtual_fn)
    }
}

/// The generated `_ready` of a class whose user wrote none: only the hidden hook.
pub fn player_generated_ready_callback() -> ::quorvel::sys::GDExtensionClassCallVirtual {
    {
        use ::quorvel::sys;
        type Sig = ((),);
        unsafe extern "C" fn virtual_fn(
            instance_ptr: sys::GDExtensionClassInstancePtr,
            args_ptr: *const sys::GDExtensionConstTypePtr,
            ret: sys::GDExtensionTypePtr,
        ) {
            let call_ctx = ::quorvel::meta::CallContext::func("Player", "ready");
            let _success = ::quorvel::private::handle_ptrcall_panic(&call_ctx, ||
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
                        instance.__before_ready();
                    },
                    sys::PtrcallType::Virtual,
                )
            );
        }
        Some(virtual_fn)
    }
}
