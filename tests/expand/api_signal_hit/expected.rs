impl Player {}

#[allow(non_upper_case_globals)]
#[doc(hidden)]
static __registration_methods_Player: std::sync::Mutex<Vec<fn()>> =
    std::sync::Mutex::new(Vec::new());

#[allow(non_upper_case_globals)]
#[doc(hidden)]
static __registration_constants_Player: std::sync::Mutex<Vec<fn()>> =
    std::sync::Mutex::new(Vec::new());

impl ::quorvel::obj::cap::ImplementsVerevApi for Player {
    fn __register_methods() {
        let guard = __registration_methods_Player.lock().unwrap();
        for f in guard.iter() {
            f();
        }
    }
    fn __register_constants() {
        let guard = __registration_constants_Player.lock().unwrap();
        for f in guard.iter() {
            f();
        }
    }
}

::quorvel::sys::plugin_execute_pre_main!({
    __registration_methods_Player.lock().unwrap().push(|| {
        unsafe {
            use ::quorvel::sys;
            let parameters_info: [::quorvel::meta::PropertyInfo; 2usize] = [
                <((), i32, Gd<Node>) as quorvel::meta::VarcallSignatureTuple>::param_property_info(0usize, "damage"),
                <((), i32, Gd<Node>) as quorvel::meta::VarcallSignatureTuple>::param_property_info(1usize, "source"),
            ];
            let mut parameters_info_sys: [sys::GDExtensionPropertyInfo; 2usize] =
                std::array::from_fn(|i| parameters_info[i].property_sys());
            let signal_name = ::quorvel::builtin::StringName::from("hit");
            sys::interface_fn!(classdb_register_extension_class_signal)(
                sys::get_library(),
                <Player as ::quorvel::obj::VerevClass>::class_name().string_sys(),
                signal_name.string_sys(),
                parameters_info_sys.as_ptr(),
                sys::GDExtensionInt::from(2usize as i64),
            );
        }
    });
    __registration_constants_Player.lock().unwrap().push(|| {});
});

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Player>(::quorvel::private::PluginItem::InherentImpl(
        ::quorvel::private::InherentImpl::new::<Player>()
    ))
);

impl __quorvel_Player_Funcs {}
