impl INode for Player {}

impl ::quorvel::private::You_forgot_the_attribute__verev_api for Player {}

impl ::quorvel::obj::cap::ImplementsVerevVirtual for Player {
    fn __virtual_call(name: &str, ) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        match name {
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
        item
    }))
);

impl IRefCounted for Counter {}

impl ::quorvel::private::You_forgot_the_attribute__verev_api for Counter {}

impl ::quorvel::obj::cap::ImplementsVerevVirtual for Counter {
    fn __virtual_call(name: &str, ) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        match name {
            _ => None,
        }
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Counter>(::quorvel::private::PluginItem::ITraitImpl({
        let mut item = ::quorvel::private::ITraitImpl::new::<Counter>();
        item
    }))
);

impl IObject for Plain {}

impl ::quorvel::private::You_forgot_the_attribute__verev_api for Plain {}

impl ::quorvel::obj::cap::ImplementsVerevVirtual for Plain {
    fn __virtual_call(name: &str, ) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        match name {
            _ => None,
        }
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Plain>(::quorvel::private::PluginItem::ITraitImpl({
        let mut item = ::quorvel::private::ITraitImpl::new::<Plain>();
        item
    }))
);

impl IResource for Data {}

impl ::quorvel::private::You_forgot_the_attribute__verev_api for Data {}

impl ::quorvel::obj::cap::ImplementsVerevVirtual for Data {
    fn __virtual_call(name: &str, ) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        match name {
            _ => None,
        }
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Data>(::quorvel::private::PluginItem::ITraitImpl({
        let mut item = ::quorvel::private::ITraitImpl::new::<Data>();
        item
    }))
);

impl IScriptExtension for Lang {}

impl ::quorvel::private::You_forgot_the_attribute__verev_api for Lang {}

impl ::quorvel::obj::cap::ImplementsVerevVirtual for Lang {
    fn __virtual_call(name: &str, ) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        match name {
            _ => None,
        }
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Lang>(::quorvel::private::PluginItem::ITraitImpl({
        let mut item = ::quorvel::private::ITraitImpl::new::<Lang>();
        item
    }))
);

impl INode3D for Body {}

impl ::quorvel::private::You_forgot_the_attribute__verev_api for Body {}

impl ::quorvel::obj::cap::ImplementsVerevVirtual for Body {
    fn __virtual_call(name: &str, ) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        match name {
            "_ready" => {
                use ::quorvel::sys;
                type Sig = ((),);
                unsafe extern "C" fn virtual_fn(
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstTypePtr,
                    ret: sys::GDExtensionTypePtr,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Body", "ready");
                    let _success = ::quorvel::private::handle_ptrcall_panic(&call_ctx, ||
                        <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            ret,
                            |instance_ptr, params| {
                                let () = params;
                                let storage =
                                    unsafe { ::quorvel::private::as_storage::<Body>(instance_ptr) };
                                let mut instance = ::quorvel::private::Storage::get_mut(storage);
                                instance.__before_ready();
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
    ::quorvel::private::ClassPlugin::new::<Body>(::quorvel::private::PluginItem::ITraitImpl({
        let mut item = ::quorvel::private::ITraitImpl::new::<Body>();
        item
    }))
);
