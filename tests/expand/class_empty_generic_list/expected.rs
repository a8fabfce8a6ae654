#[class(no_init)]
struct Empty<> {}

impl ::quorvel::obj::VerevClass for Empty {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Empty"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Empty {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Empty_Funcs {}

impl Empty {}

impl __quorvel_Empty_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Empty {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Empty {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: false, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Empty>(self);
    }
}

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Empty>(
        ::quorvel::private::PluginItem::Struct(::quorvel::private::Struct::new::<Empty>())
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Empty);
