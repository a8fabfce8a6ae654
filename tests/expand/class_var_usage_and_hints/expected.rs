#[class(no_init)]
struct Usage {
    #[var(get = read, set = write, usage_flags = [EDITOR, STORAGE])]
    #[export]
    a: i32,
    #[var(get = read, set = write, usage_flags = [STORAGE])]
    b: i32,
    #[var(get = read, set = write, usage_flags = [])]
    c: i32,
    #[var(get = read, set = write, usage_flags)]
    #[export]
    d: i32,
    #[export]
    #[var(get = read, set = write)]
    e: i32,
    #[var(get = read, set = write, hint = ENUM, hint_string = "A,B")]
    f: i32,
    #[var(get = read, set = write, hint = RANGE)]
    g: f64,
    #[export(file)]
    #[var(get = read, set = write, hint = FILE)]
    h: GString,
    #[export(enum = (X, Y))]
    #[var(get = read, set = write, hint = ENUM, hint_string = "A,B")]
    i: i32,
}

impl ::quorvel::obj::VerevClass for Usage {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Usage"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Usage {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Usage_Funcs {}

impl Usage {}

impl __quorvel_Usage_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Usage {
    fn __register_exports() {
        {
            #[allow(path_statements)]
            Self::read;
        }
        {
            #[allow(path_statements)]
            Self::write;
        }
        {
            ::quorvel::register::private::register_export::<Usage, i32>(
                "a",
                __quorvel_Usage_Funcs::read,
                __quorvel_Usage_Funcs::write,
                <i32 as ::quorvel::register::property::Export>::export_hint(),
                ::quorvel::global::PropertyUsageFlags::EDITOR | ::quorvel::global::PropertyUsageFlags::STORAGE,
            );
        }
        {
            #[allow(path_statements)]
            Self::read;
        }
        {
            #[allow(path_statements)]
            Self::write;
        }
        {
            ::quorvel::register::private::register_var::<Usage, i32>(
                "b",
                __quorvel_Usage_Funcs::read,
                __quorvel_Usage_Funcs::write,
                <i32 as ::quorvel::register::property::Var>::var_hint(),
                ::quorvel::global::PropertyUsageFlags::STORAGE,
            );
        }
        {
            #[allow(path_statements)]
            Self::read;
        }
        {
            #[allow(path_statements)]
            Self::write;
        }
        {
            ::quorvel::register::private::register_var::<Usage, i32>(
                "c",
                __quorvel_Usage_Funcs::read,
                __quorvel_Usage_Funcs::write,
                <i32 as ::quorvel::register::property::Var>::var_hint(),
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
        {
            #[allow(path_statements)]
            Self::read;
        }
        {
            #[allow(path_statements)]
            Self::write;
        }
        {
            ::quorvel::register::private::register_export::<Usage, i32>(
                "d",
                __quorvel_Usage_Funcs::read,
                __quorvel_Usage_Funcs::write,
                <i32 as ::quorvel::register::property::Export>::export_hint(),
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
        {
            #[allow(path_statements)]
            Self::read;
        }
        {
            #[allow(path_statements)]
            Self::write;
        }
        {
            ::quorvel::register::private::register_export::<Usage, i32>(
                "e",
                __quorvel_Usage_Funcs::read,
                __quorvel_Usage_Funcs::write,
                <i32 as ::quorvel::register::property::Export>::export_hint(),
                ::quorvel::global::PropertyUsageFlags::DEFAULT,
            );
        }
        {
            #[allow(path_statements)]
            Self::read;
        }
        {
            #[allow(path_statements)]
            Self::write;
        }
        {
            ::quorvel::register::private::register_var::<Usage, i32>(
                "f",
                __quorvel_Usage_Funcs::read,
                __quorvel_Usage_Funcs::write,
                ::quorvel::meta::PropertyHintInfo {
                    hint: ::quorvel::global::PropertyHint::ENUM,
                    hint_string: ::quorvel::builtin::GString::from("A,B"),
                },
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
        {
            #[allow(path_statements)]
            Self::read;
        }
        {
            #[allow(path_statements)]
            Self::write;
        }
        {
            ::quorvel::register::private::register_var::<Usage, f64>(
                "g",
                __quorvel_Usage_Funcs::read,
                __quorvel_Usage_Funcs::write,
                ::quorvel::meta::PropertyHintInfo {
                    hint: ::quorvel::global::PropertyHint::RANGE,
                    hint_string: ::quorvel::builtin::GString::new(),
                },
                ::quorvel::global::PropertyUsageFlags::NONE,
            );
        }
        {
            #[allow(path_statements)]
            Self::read;
        }
        {
            #[allow(path_statements)]
            Self::write;
        }
        {
            ::quorvel::register::private::register_export::<Usage, GString>(
                "h",
                __quorvel_Usage_Funcs::read,
                __quorvel_Usage_Funcs::write,
                ::quorvel::meta::PropertyHintInfo {
                    hint: ::quorvel::global::PropertyHint::FILE,
                    hint_string:
                        ::quorvel::register::property::export_info_functions::export_file_inner(
                            false, ""
                        )
                        .hint_string,
                },
                ::quorvel::global::PropertyUsageFlags::DEFAULT,
            );
        }
        {
            #[allow(path_statements)]
            Self::read;
        }
        {
            #[allow(path_statements)]
            Self::write;
        }
        {
            ::quorvel::register::private::register_export::<Usage, i32>(
                "i",
                __quorvel_Usage_Funcs::read,
                __quorvel_Usage_Funcs::write,
                ::quorvel::meta::PropertyHintInfo {
                    hint: ::quorvel::global::PropertyHint::ENUM,
                    hint_string: ::quorvel::builtin::GString::from("A,B"),
                },
                ::quorvel::global::PropertyUsageFlags::DEFAULT,
            );
        }
    }
}

impl ::quorvel::obj::UserClass for Usage {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig {
            is_tool: false,
        }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Usage>(self);
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Usage>(::quorvel::private::PluginItem::Struct(
        ::quorvel::private::Struct::new::<Usage>()
    ))
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Usage);
