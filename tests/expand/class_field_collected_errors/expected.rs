use quorvel::classes::Node;
use quorvel::obj::{Base, Gd};

#[class(no_init, base = Node)]
struct TwoBaseFields {
    first: Base<Node>,
    #[var]
    #[export]
    second: Base<Node>,
    speed: f64,
}

impl ::quorvel::obj::VerevClass for TwoBaseFields {
    type Base = ::quorvel::classes::Node;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"TwoBaseFields"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for TwoBaseFields {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_TwoBaseFields_Funcs {}

// The later base field is the base field.
impl ::quorvel::obj::WithBaseField for TwoBaseFields {
    fn to_gd(&self) -> ::quorvel::obj::Gd<TwoBaseFields> {
        let base = <TwoBaseFields as ::quorvel::obj::WithBaseField>::base_field(self);
        base.to_gd().cast()
    }
    fn base_field(&self)
        -> &::quorvel::obj::Base<<TwoBaseFields as ::quorvel::obj::VerevClass>::Base> {
        &self.second
    }
}

// A base field is no property, whatever its attributes.
impl TwoBaseFields {}

impl __quorvel_TwoBaseFields_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for TwoBaseFields {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for TwoBaseFields {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig {
            is_tool: false,
        }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<TwoBaseFields>(self);
    }
}

compile_error! {"base field cannot have the attribute #[var]"}
compile_error! {"base field cannot have the attribute #[export]"}
compile_error! {"at most 1 field can have type Base<T>; previous is `first`"}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<TwoBaseFields>(
        ::quorvel::private::PluginItem::Struct(::quorvel::private::Struct::new::<TwoBaseFields>())
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_Node!(TwoBaseFields);

#[class(init, base = Node)]
struct NodeProblems {
    #[init(val = unreachable!())]
    base: Base<Node>,
    #[init(node = "Child")]
    child: Gd<Node>,
    #[init(val = None, node = "Label")]
    label: Option<Gd<Node>>,
    #[init(default = 7)]
    count: i32,
}

impl ::quorvel::obj::VerevClass for NodeProblems {
    type Base = ::quorvel::classes::Node;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"NodeProblems"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for NodeProblems {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_NodeProblems_Funcs {}

// A faulty `node` gives `todo!()`; the base field's own value is dropped.
impl ::quorvel::obj::cap::VerevDefault for NodeProblems {
    fn __verev_user_init(
        base: ::quorvel::obj::Base<<NodeProblems as ::quorvel::obj::VerevClass>::Base>
    ) -> Self {
        Self {
            child: todo!(),
            label: todo!(),
            count: 7,
            base: base,
        }
    }
}

impl ::quorvel::obj::WithBaseField for NodeProblems {
    fn to_gd(&self) -> ::quorvel::obj::Gd<NodeProblems> {
        let base = <NodeProblems as ::quorvel::obj::WithBaseField>::base_field(self);
        base.to_gd().cast()
    }
    fn base_field(&self)
        -> &::quorvel::obj::Base<<NodeProblems as ::quorvel::obj::VerevClass>::Base> {
        &self.base
    }
}

impl NodeProblems {}

impl __quorvel_NodeProblems_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for NodeProblems {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for NodeProblems {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig {
            is_tool: false,
        }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<NodeProblems>(self);
    }
}

::quorvel::__deprecated::emit_deprecated_warning!(init_default);

compile_error! {"base field cannot have the attribute #[init]"}
compile_error! {"The key `node` in attribute #[init] requires field of type `OnReady<T>`\nHelp: The syntax #[init(node = \"NodePath\")] is equivalent to #[init(val = OnReady::node(\"NodePath\"))], which can only be assigned to fields of type `OnReady<T>`"}
compile_error! {"The key `node` in attribute #[init] requires field of type `OnReady<T>`\nHelp: The syntax #[init(node = \"NodePath\")] is equivalent to #[init(val = OnReady::node(\"NodePath\"))], which can only be assigned to fields of type `OnReady<T>`"}
compile_error! {"The key `node` in attribute #[init] is mutually exclusive with the keys `default` and `val`\nHelp: The syntax #[init(node = \"NodePath\")] is equivalent to #[init(val = OnReady::node(\"NodePath\"))], both aren't allowed since they would override each other"}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<NodeProblems>(
        ::quorvel::private::PluginItem::Struct(
            ::quorvel::private::Struct::new::<NodeProblems>()
                .with_generated::<NodeProblems>()
                .with_instantiable()
        )
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_Node!(NodeProblems);

#[class(no_init, base = Node)]
struct OnReadyBase {
    #[hint(onready)]
    base: Base<Node>,
}

impl ::quorvel::obj::VerevClass for OnReadyBase {
    type Base = ::quorvel::classes::Node;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"OnReadyBase"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for OnReadyBase {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_OnReadyBase_Funcs {}

impl ::quorvel::obj::WithBaseField for OnReadyBase {
    fn to_gd(&self) -> ::quorvel::obj::Gd<OnReadyBase> {
        let base = <OnReadyBase as ::quorvel::obj::WithBaseField>::base_field(self);
        base.to_gd().cast()
    }
    fn base_field(&self)
        -> &::quorvel::obj::Base<<OnReadyBase as ::quorvel::obj::VerevClass>::Base> {
        &self.base
    }
}

impl OnReadyBase {}

impl __quorvel_OnReadyBase_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for OnReadyBase {
    fn __register_exports() {}
}

// The base field is no on-ready field: no `auto_init`, no default `_ready`.
impl ::quorvel::obj::UserClass for OnReadyBase {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig {
            is_tool: false,
        }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<OnReadyBase>(self);
    }
}

compile_error! {"base field cannot have type `OnReady<T>`"}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<OnReadyBase>(
        ::quorvel::private::PluginItem::Struct(::quorvel::private::Struct::new::<OnReadyBase>())
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_Node!(OnReadyBase);
