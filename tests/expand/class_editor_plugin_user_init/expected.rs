#[class(base = EditorPlugin, tool, internal)]
struct Dock {
    base: Base<EditorPlugin>,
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
    }
}

#[allow(non_snake_case)]
fn class_Dock_must_have_an_init_method() {
    fn __type_check<T: ::quorvel::obj::cap::VerevDefault>() {}
    __type_check::<Dock>();
}

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Dock>(
        ::quorvel::private::PluginItem::Struct(
            ::quorvel::private::Struct::new::<Dock>()
                .with_editor_plugin()
                .with_internal()
                .with_instantiable()
                .with_tool()
        )
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_EditorPlugin!(Dock);
