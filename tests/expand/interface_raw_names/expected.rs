impl INode for Player {
    fn r#init(base: Base<Node>) -> Self {
        Player { base }
    }

    fn r#ready(&mut self) {}
}

impl ::quorvel::obj::cap::VerevDefault for Player {
    fn __verev_user_init(base: ::quorvel::obj::Base<Self::Base>) -> Self {
        <Self as INode>::init(base)
    }
}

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
                    let call_ctx = ::quorvel::meta::CallContext::func("Player", "r#ready");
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
                                <Player as INode>::r#ready(&mut instance,)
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
