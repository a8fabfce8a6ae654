use quorvel::classes::Node;
use quorvel::obj::{Base, Gd};

#[class(no_init, base = Node)]
struct Twice {
    first: Base<Node>,
    second: Base<Node>,
}

impl ::quorvel::obj::VerevClass for Twice {
    type Base = ::quorvel::classes::Node;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Twice"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Twice {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Twice_Funcs {}

impl ::quorvel::obj::WithBaseField for Twice {
    fn to_gd(&self) -> ::quorvel::obj::Gd<Twice> {
        let base = <Twice as ::quorvel::obj::WithBaseField>::base_field(self);
        base.to_gd().cast()
    }
    fn base_field(&self) -> &::quorvel::obj::Base<<Twice as ::quorvel::obj::VerevClass>::Base> {
        &self.second
    }
}

impl Twice {}

impl __quorvel_Twice_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Twice {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Twice {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: false, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Twice>(self);
    }
}

compile_error! { "at most 1 field can have type Base<T>; previous is `first`" }

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Twice>(
        ::quorvel::private::PluginItem::Struct(::quorvel::private::Struct::new::<Twice>())
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_Node!(Twice);

#[class(init, base = Node)]
struct Lookup {
    base: Base<Node>,
    #[init(node = "Path")]
    target: Gd<Node>,
}

impl ::quorvel::obj::VerevClass for Lookup {
    type Base = ::quorvel::classes::Node;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Lookup"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Lookup {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Lookup_Funcs {}

impl ::quorvel::obj::cap::VerevDefault for Lookup {
    fn __verev_user_init(
        base: ::quorvel::obj::Base<<Lookup as ::quorvel::obj::VerevClass>::Base>
    ) -> Self {
        Self {
            target: todo!(),
            base: base,
        }
    }
}

impl ::quorvel::obj::WithBaseField for Lookup {
    fn to_gd(&self) -> ::quorvel::obj::Gd<Lookup> {
        let base = <Lookup as ::quorvel::obj::WithBaseField>::base_field(self);
        base.to_gd().cast()
    }
    fn base_field(&self) -> &::quorvel::obj::Base<<Lookup as ::quorvel::obj::VerevClass>::Base> {
        &self.base
    }
}

impl Lookup {}

impl __quorvel_Lookup_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Lookup {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Lookup {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: false, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Lookup>(self);
    }
}

compile_error! {
    "The key `node` in attribute #[init] requires field of type `OnReady<T>`\nHelp: The syntax #[init(node = \"NodePath\")] is equivalent to #[init(val = OnReady::node(\"NodePath\"))], which can only be assigned to fields of type `OnReady<T>`"
}

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Lookup>(
        ::quorvel::private::PluginItem::Struct(
            ::quorvel::private::Struct::new::<Lookup>()
                .with_generated::<Lookup>()
                .with_instantiable()
        )
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_Node!(Lookup);
