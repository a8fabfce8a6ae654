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

    });
    __registration_constants_Player.lock().unwrap().push(|| {

    });
});

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Player>(::quorvel::private::PluginItem::InherentImpl(
        ::quorvel::private::InherentImpl::new::<Player>()
    ))
);

impl __quorvel_Player_Funcs {

}

impl Player {}

::quorvel::sys::plugin_execute_pre_main!({
    __registration_methods_Player.lock().unwrap().push(|| {

    });
    __registration_constants_Player.lock().unwrap().push(|| {

    });
});

impl __quorvel_Player_Funcs {

}
