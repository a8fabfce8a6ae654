impl Player {
    pub const MAX_HEALTH: i64 = 100;
    #[cfg(debug_assertions)]
    const DEBUG_LEVEL: i32 = 2;
    const HIDDEN: i32 = 3;
    /// Units per second.
    const SPEED: u8 = 7;
    const r#MIN: i32 = 1;
}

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
        use ::quorvel::register::private::constant::*;
        use ::quorvel::meta::ClassName;
        use ::quorvel::builtin::StringName;
        ExportConstant::new(
            <Player as ::quorvel::obj::VerevClass>::class_name(),
            ConstantKind::Integer(IntegerConstant::new("MAX_HEALTH", Player::MAX_HEALTH))
        )
        .register();
        #[cfg(debug_assertions)]
        ExportConstant::new(
            <Player as ::quorvel::obj::VerevClass>::class_name(),
            ConstantKind::Integer(IntegerConstant::new("DEBUG_LEVEL", Player::DEBUG_LEVEL))
        )
        .register();
        ExportConstant::new(
            <Player as ::quorvel::obj::VerevClass>::class_name(),
            ConstantKind::Integer(IntegerConstant::new("SPEED", Player::SPEED))
        )
        .register();
        ExportConstant::new(
            <Player as ::quorvel::obj::VerevClass>::class_name(),
            ConstantKind::Integer(IntegerConstant::new("MIN", Player::r#MIN))
        )
        .register();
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
