struct Foo;

impl ::quorvel::obj::VerevClass for Foo {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Foo"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Foo {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Foo_Funcs {}

impl Foo {}

impl __quorvel_Foo_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Foo {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Foo {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: false, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Foo>(self);
    }
}

#[allow(non_snake_case)]
fn class_Foo_must_have_an_init_method() {
    fn __type_check<T: ::quorvel::obj::cap::VerevDefault>() {}
    __type_check::<Foo>();
}

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Foo>(
        ::quorvel::private::PluginItem::Struct(
            ::quorvel::private::Struct::new::<Foo>().with_instantiable()
        )
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Foo);
