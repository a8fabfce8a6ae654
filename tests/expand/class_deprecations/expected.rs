#[class(hidden, init, editor_plugin)]
struct Old {
    #[init(default = 1)]
    count: i64,
}

impl ::quorvel::obj::VerevClass for Old {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Old"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Old {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Old_Funcs {}

impl ::quorvel::obj::cap::VerevDefault for Old {
    fn __verev_user_init(
        base: ::quorvel::obj::Base<<Old as ::quorvel::obj::VerevClass>::Base>
    ) -> Self {
        Self { count: 1, }
    }
}

impl Old {}

impl __quorvel_Old_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Old {
    fn __register_exports() {}
}

impl ::quorvel::obj::UserClass for Old {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig { is_tool: false, }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Old>(self);
    }
}

::quorvel::__deprecated::emit_deprecated_warning!(class_editor_plugin);
::quorvel::__deprecated::emit_deprecated_warning!(class_hidden);
::quorvel::__deprecated::emit_deprecated_warning!(init_default);

::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Old>(
        ::quorvel::private::PluginItem::Struct(
            ::quorvel::private::Struct::new::<Old>()
                .with_internal()
                .with_generated::<Old>()
                .with_instantiable()
        )
    )
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Old);
