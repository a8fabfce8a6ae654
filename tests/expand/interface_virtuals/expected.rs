impl quorvel::classes::INode for Player {
    const SPEED: f64 = 2.0;
    type Extra = u8;

    fn init(base: Base<Node>) -> Self {
        Player { base }
    }

    #[cfg(debug_assertions)]
    #[doc = "Runs after the hook."]
    fn ready(&mut self) {}

    fn init_ext(&mut self) {}

    fn physics_process(&mut self, delta: f64) {}

    fn _input(&self, _: i32, _strength: f32) -> bool {
        true
    }
}

impl ::quorvel::obj::cap::VerevDefault for Player {
    fn __verev_user_init(base: ::quorvel::obj::Base<Self::Base>) -> Self {
        <Self as quorvel::classes::INode>::init(base)
    }
}

impl ::quorvel::private::You_forgot_the_attribute__verev_api for Player {}

impl ::quorvel::obj::cap::ImplementsVerevVirtual for Player {
    fn __virtual_call(name: &str, ) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        match name {
            #[cfg(debug_assertions)]
            "_ready" => {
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
                                <Player as quorvel::classes::INode>::ready(&mut instance,)
                            },
                            sys::PtrcallType::Virtual,
                        )
                    );
                }
                Some(virtual_fn)
            },
            "_init" => {
                use ::quorvel::sys;
                type Sig = ((),);
                unsafe extern "C" fn virtual_fn(
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstTypePtr,
                    ret: sys::GDExtensionTypePtr,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Player", "init_ext");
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
                                <Player as quorvel::classes::INode>::init_ext(&mut instance,)
                            },
                            sys::PtrcallType::Virtual,
                        )
                    );
                }
                Some(virtual_fn)
            },
            "_physics_process" => {
                use ::quorvel::sys;
                type Sig = ((), f64);
                unsafe extern "C" fn virtual_fn(
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstTypePtr,
                    ret: sys::GDExtensionTypePtr,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Player", "physics_process");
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
                                <Player as quorvel::classes::INode>::physics_process(&mut instance, delta)
                            },
                            sys::PtrcallType::Virtual,
                        )
                    );
                }
                Some(virtual_fn)
            },
            "__input" => {
                use ::quorvel::sys;
                type Sig = (bool, i32, f32);
                unsafe extern "C" fn virtual_fn(
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstTypePtr,
                    ret: sys::GDExtensionTypePtr,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Player", "_input");
                    let _success = ::quorvel::private::handle_ptrcall_panic(&call_ctx, ||
                        <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            ret,
                            |instance_ptr, params| {
                                let (__unnamed_0, strength,) = params;
                                let storage =
                                    unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
                                let instance = ::quorvel::private::Storage::get(storage);
                                <Player as quorvel::classes::INode>::_input(&instance, __unnamed_0, strength)
                            },
                            sys::PtrcallType::Virtual,
                        )
                    );
                }
                Some(virtual_fn)
            },
            _ => None,
        }
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Player>(::quorvel::private::PluginItem::ITraitImpl({
        let mut item = ::quorvel::private::ITraitImpl::new::<Player>();
        {
            item = item.with_create::<Player>();
        }
        item
    }))
);
