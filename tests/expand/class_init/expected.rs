#[class(init, base = Node)]
struct Player {
    base: Base<Node>,
    #[init(val = 3)]
    a: i32,
    b: f32,
    #[init]
    c: bool,
}

impl ::quorvel::obj::VerevClass for Player {
    type Base = ::quorvel::classes::Node;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Player"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Player {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Player_Funcs {}

impl ::quorvel::obj::cap::VerevDefault for Player {
    fn __verev_user_init(
        base: ::quorvel::obj::Base<<Player as ::quorvel::obj::VerevClass>::Base>
    ) -> Self {
        Self {
            a: 3,
            b: ::std::default::Default::default(),
            c: ::std::default::Default::default(),
            base: base,
        }
    }
}

impl ::quorvel::obj::WithBaseField for Player {
    fn to_gd(&self) -> ::quorvel::obj::Gd<Player> {
        let base = <Player as ::quorvel::obj::WithBaseField>::base_field(self);
        base.to_gd().cast()
    }
    fn base_field(&self) -> &::quorvel::obj::Base<<Player as ::quorvel::obj::VerevClass>::Base> {
        &self.base
    }
}

impl Player {}

impl __quorvel_Player_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Player {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Player {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: false, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Player>(self);
    }
}

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Player>(
        ::quorvel::private::PluginItem::Struct(
            ::quorvel::private::Struct::new::<Player>()
                .with_generated::<Player>()
                .with_instantiable()
        )
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_Node!(Player);
