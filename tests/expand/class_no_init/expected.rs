#[class(no_init, base = Node2D)]
pub struct Marker {}

impl ::quorvel::obj::VerevClass for Marker {
    type Base = ::quorvel::classes::Node2D;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Marker"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Marker {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Marker_Funcs {}

impl Marker {}

impl __quorvel_Marker_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Marker {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Marker {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: false, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Marker>(self);
    }
}

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Marker>(
        ::quorvel::private::PluginItem::Struct(::quorvel::private::Struct::new::<Marker>())
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_Node2D!(Marker);
