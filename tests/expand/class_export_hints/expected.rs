#[class(no_init)]
struct Hints {
    #[export(range = (0.0, 10.0, or_greater))]
    #[var(get = read, set = write)]
    health: f64,
    #[export(range = (0, 100, 5, hide_slider, suffix = "px"))]
    #[var(get = read, set = write)]
    width: i32,
    #[export(range = (0.0, MAX_ANGLE, 0.5, degrees, radians_as_degrees, or_less, exp))]
    #[var(get = read, set = write)]
    angle: f64,
    #[export(range = (-1.0, 1.0, radians))]
    #[var(get = read, set = write)]
    turn: f64,
    #[export(enum = (One, Two, Ten = 10))]
    #[var(get = read, set = write)]
    count: i32,
    #[export(flags = (Fire = 1, Water = 2, Earth))]
    #[var(get = read, set = write)]
    elements: u32,
    #[export(flags = ())]
    #[var(get = read, set = write)]
    nothing: u32,
    #[export(exp_easing)]
    #[var(get = read, set = write)]
    ease: f32,
    #[export(exp_easing = (positive_only))]
    #[var(get = read, set = write)]
    ease_out: f32,
    #[export(flags_2d_render)]
    #[var(get = read, set = write)]
    layers_2d_render: u32,
    #[export(flags_2d_physics)]
    #[var(get = read, set = write)]
    layers_2d_physics: u32,
    #[export(flags_2d_navigation)]
    #[var(get = read, set = write)]
    layers_2d_navigation: u32,
    #[export(flags_3d_render)]
    #[var(get = read, set = write)]
    layers_3d_render: u32,
    #[export(flags_3d_physics)]
    #[var(get = read, set = write)]
    layers_3d_physics: u32,
    #[export(flags_3d_navigation)]
    #[var(get = read, set = write)]
    layers_3d_navigation: u32,
    #[export(file)]
    #[var(get = read, set = write)]
    script: GString,
    #[export(file = "*.png")]
    #[var(get = read, set = write)]
    image: GString,
    #[export(global_file = "*.gd")]
    #[var(get = read, set = write)]
    tool_script: GString,
    #[export(dir)]
    #[var(get = read, set = write)]
    folder: GString,
    #[export(global_dir)]
    #[var(get = read, set = write)]
    global_folder: GString,
    #[export(multiline)]
    #[var(get = read, set = write)]
    notes: GString,
    #[export(placeholder = "Name")]
    #[var(get = read, set = write)]
    nickname: GString,
    #[export(color_no_alpha)]
    #[var(get = read, set = write)]
    tint: Color,
    #[export]
    #[var(get = read, set = write)]
    plain: i32,
}

impl ::quorvel::obj::VerevClass for Hints {
    type Base = ::quorvel::classes::RefCounted;
    fn class_name() -> ::quorvel::meta::ClassName {
        use ::quorvel::meta::ClassName;
        static CLASS_NAME: std::sync::OnceLock<ClassName> = std::sync::OnceLock::new();
        let name: &'static ClassName =
            CLASS_NAME.get_or_init(|| ClassName::alloc_next_ascii(c"Hints"));
        *name
    }
}

unsafe impl ::quorvel::obj::Bounds for Hints {
    type Memory = <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Memory;
    type DynMemory =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::DynMemory;
    type Declarer = ::quorvel::obj::bounds::DeclUser;
    type Exportable =
        <<Self as ::quorvel::obj::VerevClass>::Base as ::quorvel::obj::Bounds>::Exportable;
}

#[doc(hidden)]
#[allow(non_camel_case_types)]
pub struct __quorvel_Hints_Funcs {}

impl Hints {}

impl __quorvel_Hints_Funcs {}

impl ::quorvel::obj::cap::ImplementsVerevExports for Hints {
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
            ::quorvel::register::private::register_export::<Hints, f64>(
                "health",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_range(
                    0.0,
                    10.0,
                    None,
                    true,
                    false,
                    false,
                    false || false,
                    false,
                    false,
                    None
                ),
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
            ::quorvel::register::private::register_export::<Hints, i32>(
                "width",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_range(
                    0,
                    100,
                    Some(5),
                    false,
                    false,
                    false,
                    false || false,
                    false,
                    true,
                    Some("px".to_string())
                ),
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
            ::quorvel::register::private::register_export::<Hints, f64>(
                "angle",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_range(
                    0.0,
                    MAX_ANGLE,
                    Some(0.5),
                    false,
                    true,
                    true,
                    true || false,
                    true,
                    false,
                    None
                ),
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
            ::quorvel::register::private::register_export::<Hints, f64>(
                "turn",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                {
                    ::quorvel::__deprecated::emit_deprecated_warning!(export_range_radians);
                    ::quorvel::register::property::export_info_functions::export_range(
                        -1.0,
                        1.0,
                        None,
                        false,
                        false,
                        false,
                        false || true,
                        false,
                        false,
                        None
                    )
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
            ::quorvel::register::private::register_export::<Hints, i32>(
                "count",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_enum(&[
                    ("One", None),
                    ("Two", None),
                    ("Ten", Some(10))
                ]),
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
            ::quorvel::register::private::register_export::<Hints, u32>(
                "elements",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_flags(&[
                    ("Fire", Some(1)),
                    ("Water", Some(2)),
                    ("Earth", None)
                ]),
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
            ::quorvel::register::private::register_export::<Hints, u32>(
                "nothing",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_flags(&[]),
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
            ::quorvel::register::private::register_export::<Hints, f32>(
                "ease",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_exp_easing(
                    false,
                    false
                ),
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
            ::quorvel::register::private::register_export::<Hints, f32>(
                "ease_out",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_exp_easing(
                    false,
                    true
                ),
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
            ::quorvel::register::private::register_export::<Hints, u32>(
                "layers_2d_render",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_flags_2d_render(),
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
            ::quorvel::register::private::register_export::<Hints, u32>(
                "layers_2d_physics",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_flags_2d_physics(),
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
            ::quorvel::register::private::register_export::<Hints, u32>(
                "layers_2d_navigation",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_flags_2d_navigation(),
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
            ::quorvel::register::private::register_export::<Hints, u32>(
                "layers_3d_render",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_flags_3d_render(),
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
            ::quorvel::register::private::register_export::<Hints, u32>(
                "layers_3d_physics",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_flags_3d_physics(),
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
            ::quorvel::register::private::register_export::<Hints, u32>(
                "layers_3d_navigation",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_flags_3d_navigation(),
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
            ::quorvel::register::private::register_export::<Hints, GString>(
                "script",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_file_inner(false, ""),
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
            ::quorvel::register::private::register_export::<Hints, GString>(
                "image",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_file_inner(
                    false,
                    "*.png"
                ),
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
            ::quorvel::register::private::register_export::<Hints, GString>(
                "tool_script",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_file_inner(
                    true,
                    "*.gd"
                ),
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
            ::quorvel::register::private::register_export::<Hints, GString>(
                "folder",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_dir(),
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
            ::quorvel::register::private::register_export::<Hints, GString>(
                "global_folder",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_global_dir(),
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
            ::quorvel::register::private::register_export::<Hints, GString>(
                "notes",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_multiline(),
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
            ::quorvel::register::private::register_export::<Hints, GString>(
                "nickname",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_placeholder("Name"),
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
            ::quorvel::register::private::register_export::<Hints, Color>(
                "tint",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                ::quorvel::register::property::export_info_functions::export_color_no_alpha(),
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
            ::quorvel::register::private::register_export::<Hints, i32>(
                "plain",
                __quorvel_Hints_Funcs::read,
                __quorvel_Hints_Funcs::write,
                <i32 as ::quorvel::register::property::Export>::export_hint(),
                ::quorvel::global::PropertyUsageFlags::DEFAULT,
            );
        }
    }
}

impl ::quorvel::obj::UserClass for Hints {
    fn __config() -> ::quorvel::private::ClassConfig {
        ::quorvel::private::ClassConfig {
            is_tool: false,
        }
    }
    fn __before_ready(&mut self) {
        ::quorvel::register::private::auto_register_rpcs::<Hints>(self);
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Hints>(::quorvel::private::PluginItem::Struct(
        ::quorvel::private::Struct::new::<Hints>()
    ))
);

::quorvel::private::class_macros::unsafe_inherits_transitive_RefCounted!(Hints);
