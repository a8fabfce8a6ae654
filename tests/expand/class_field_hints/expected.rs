use quorvel::classes::Node;
use quorvel::obj::{Base, Gd, OnReady};

pub type Super<T> = Base<T>;
pub type Later<T> = OnReady<T>;

fn base() -> i32 {
    42
}

#[class(init, base = Node)]
pub struct Aliased {
    #[hint(base)]
    pub node: Super<Node>,
    #[hint(onready)]
    #[init(val = Later::new(|| 5))]
    pub count: Later<i32>,
    #[hint(no_onready)]
    #[init(val = OnReady::manual())]
    pub manual: OnReady<i32>,
    #[init(val = base())]
    pub level: i32,
    #[init(default = 7)]
    pub legacy: i32,
    #[base]
    pub plain: i32,
}

impl ::quorvel::obj::VerevClass for Aliased {
    type Base = ::quorvel::classes::Node;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Aliased"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Aliased {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Aliased_Funcs {}

// The base field marked by `#[hint(base)]` comes last; `#[base]` left `plain` an ordinary
// field with the default value.
impl ::quorvel::obj::cap::VerevDefault for Aliased {
    fn __verev_user_init(
        base: ::quorvel::obj::Base<<Aliased as ::quorvel::obj::VerevClass>::Base>
    ) -> Self {
        Self {
            count: Later::new(|| 5),
            manual: OnReady::manual(),
            level: base(),
            legacy: 7,
            plain: ::std::default::Default::default(),
            node: base,
        }
    }
}

impl ::quorvel::obj::WithBaseField for Aliased {
    fn to_gd(&self) -> ::quorvel::obj::Gd<Aliased> {
        let base = <Aliased as ::quorvel::obj::WithBaseField>::base_field(self);
        base.to_gd().cast()
    }
    fn base_field(&self)
        -> &::quorvel::obj::Base<<Aliased as ::quorvel::obj::VerevClass>::Base> {
        &self.node
    }
}

impl Aliased {}

impl __quorvel_Aliased_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Aliased {
    fn __register_exports() {}
}

// `count` is on-ready by its hint, `manual` is not, despite its type.
impl ::quorvel::obj::UserClass for Aliased {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig {
            is_tool: false,
        }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Aliased>(self);
        {
            let base = <Self as quorvel::obj::WithBaseField>::to_gd(self).upcast();
            ::quorvel::private::auto_init(&mut self.count, &base);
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Aliased", "ready");
                    let _success = ::quorvel::private::handle_ptrcall_panic(&call_ctx, ||
                        <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            ret,
                            |instance_ptr, params| {
                                let () = params;
                                let storage = unsafe {
                                    ::quorvel::private::as_storage::<Aliased>(instance_ptr)
                                };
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

::quorvel::__deprecated::emit_deprecated_warning!(init_default);

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Aliased>(
        ::quorvel::private::PluginItem::Struct(
            ::quorvel::private::Struct::new::<Aliased>()
                .with_generated::<Aliased>()
                .with_instantiable()
                .with_default_get_virtual_fn::<Aliased>()
        )
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_Node!(Aliased);

#[class(init, base = Node)]
pub struct Qualified {
    #[init(node = "Child/Grandchild")]
    pub grandchild: OnReady<Gd<Node>>,
    own: quorvel::obj::Base<Node>,
}

impl ::quorvel::obj::VerevClass for Qualified {
    type Base = ::quorvel::classes::Node;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Qualified"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Qualified {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Qualified_Funcs {}

impl ::quorvel::obj::cap::VerevDefault for Qualified {
    fn __verev_user_init(
        base: ::quorvel::obj::Base<<Qualified as ::quorvel::obj::VerevClass>::Base>
    ) -> Self {
        Self {
            grandchild: OnReady::node("Child/Grandchild"),
            own: base,
        }
    }
}

impl ::quorvel::obj::WithBaseField for Qualified {
    fn to_gd(&self) -> ::quorvel::obj::Gd<Qualified> {
        let base = <Qualified as ::quorvel::obj::WithBaseField>::base_field(self);
        base.to_gd().cast()
    }
    fn base_field(&self)
        -> &::quorvel::obj::Base<<Qualified as ::quorvel::obj::VerevClass>::Base> {
        &self.own
    }
}

impl Qualified {}

impl __quorvel_Qualified_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Qualified {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Qualified {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig {
            is_tool: false,
        }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Qualified>(self);
        {
            let base = <Self as quorvel::obj::WithBaseField>::to_gd(self).upcast();
            ::quorvel::private::auto_init(&mut self.grandchild, &base);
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
                    let call_ctx = ::quorvel::meta::CallContext::func("Qualified", "ready");
                    let _success = ::quorvel::private::handle_ptrcall_panic(&call_ctx, ||
                        <Sig as ::quorvel::meta::PtrcallSignatureTuple>::in_ptrcall(
                            instance_ptr,
                            &call_ctx,
                            args_ptr,
                            ret,
                            |instance_ptr, params| {
                                let () = params;
                                let storage = unsafe {
                                    ::quorvel::private::as_storage::<Qualified>(instance_ptr)
                                };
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

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Qualified>(
        ::quorvel::private::PluginItem::Struct(
            ::quorvel::private::Struct::new::<Qualified>()
                .with_generated::<Qualified>()
                .with_instantiable()
                .with_default_get_virtual_fn::<Qualified>()
        )
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_Node!(Qualified);
