#[class(rename = Other, no_init)]
struct Foo;

impl ::quorvel::obj::VerevClass for Foo {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName = CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Other"));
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

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Foo>(
        ::quorvel::private::PluginItem::Struct(::quorvel::private::Struct::new::<Foo>())
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Foo);

#[class(no_init)]
struct Bär;

impl ::quorvel::obj::VerevClass for Bär {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName = CLASS_NAME.get_or_init(|| ClassName::alloc_next_unicode("Bär"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Bär {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Bär_Funcs {}

impl Bär {}

impl __quorvel_Bär_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Bär {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Bär {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: false, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Bär>(self);
    }
}

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Bär>(
        ::quorvel::private::PluginItem::Struct(::quorvel::private::Struct::new::<Bär>())
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Bär);

#[class(rename = Zoë, no_init)]
struct Zoe;

impl ::quorvel::obj::VerevClass for Zoe {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName = CLASS_NAME.get_or_init(|| ClassName::alloc_next_unicode("Zoë"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Zoe {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Zoe_Funcs {}

impl Zoe {}

impl __quorvel_Zoe_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Zoe {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Zoe {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: false, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Zoe>(self);
    }
}

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Zoe>(
        ::quorvel::private::PluginItem::Struct(::quorvel::private::Struct::new::<Zoe>())
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Zoe);

#[class(no_init)]
struct r#Raw;

impl ::quorvel::obj::VerevClass for r#Raw {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Raw"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for r#Raw {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Raw_Funcs {}

impl r#Raw {}

impl __quorvel_Raw_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for r#Raw {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for r#Raw {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: false, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<r#Raw>(self);
    }
}

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<r#Raw>(
        ::quorvel::private::PluginItem::Struct(::quorvel::private::Struct::new::<r#Raw>())
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(r#Raw);
