#[class(tool, internal, init, base = EditorPlugin)]
struct Dock {
    base: Base<EditorPlugin>,
    #[init(node = "Panel")]
    panel: OnReady<Gd<Node>>,
    #[hint(no_onready)]
    later: OnReady<i32>,
    label: OnReady<GString>,
}

impl ::quorvel::obj::VerevClass for Dock {
    type Base = ::quorvel::classes::EditorPlugin;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Dock"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Dock {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Dock_Funcs {}

impl ::quorvel::obj::cap::VerevDefault for Dock {
    fn __verev_user_init(
        base: ::quorvel::obj::Base<<Dock as ::quorvel::obj::VerevClass>::Base>
    ) -> Self {
        Self {
            panel: OnReady::node("Panel"),
            later: ::std::default::Default::default(),
            label: ::std::default::Default::default(),
            base: base,
        }
    }
}

impl ::quorvel::obj::WithBaseField for Dock {
    fn to_gd(&self) -> ::quorvel::obj::Gd<Dock> {
        let base = <Dock as ::quorvel::obj::WithBaseField>::base_field(self);
        base.to_gd().cast()
    }
    fn base_field(&self) -> &::quorvel::obj::Base<<Dock as ::quorvel::obj::VerevClass>::Base> {
        &self.base
    }
}

impl Dock {}

impl __quorvel_Dock_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Dock {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Dock {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: true, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Dock>(self);
        {
            let base = <Self as quorvel::obj::WithBaseField>::to_gd(self).upcast();
            ::quorvel::private::auto_init(&mut self.panel, &base);
            ::quorvel::private::auto_init(&mut self.label, &base);
        }
    }
    fn __default_virtual_call(name: &str,) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        if name == "_ready" {
            {
                use ::quorvel::sys;
                type Sig = ((),);
                unsafe extern "C" fn virtual_fn(
                    instance_ptr: sys::GDExtensionClassInstancePtr,
                    args_ptr: *const sys::GDExtensionConstTypePtr,
                    ret: sys::GDExtensionTypePtr,
                ) {
                    let call_ctx = ::quorvel::meta::CallContext::func("Dock", "ready");
                    let _success = ::quorvel::private::handle_ptrcall_panic(&call_ctx, ||
                        <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            ret,
                            |instance_ptr, params| {
                                let () = params;
                                let storage =
                                    unsafe { ::quorvel::private::as_storage::<Dock>(instance_ptr) };
                                let mut instance = ::quorvel::private::Storage::get_mut(storage);
                                instance.__before_ready();
                            },
                            sys::PtrcallType::Virtual,
                        )
                    );
                }
                Some(virtual_fn)
            }
        } else {
            None
        }
    }
}

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Dock>(
        ::quorvel::private::PluginItem::Struct(
            ::quorvel::private::Struct::new::<Dock>()
                .with_editor_plugin()
                .with_internal()
                .with_generated::<Dock>()
                .with_instantiable()
                .with_default_get_virtual_fn::<Dock>()
                .with_tool()
        )
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_EditorPlugin!(Dock);
