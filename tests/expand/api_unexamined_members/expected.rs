impl Player {
    #[a::func]
    #[cfg_attr(feature = "x", func)]
    /// Kept as it is.
    fn kept(&self) {}
    #[signal]
    type Assoc = i32;
    #[func]
    registered_elsewhere!();
}

::quorvel::sys::plugin_execute_pre_main!({
    __registration_methods_Player.lock().unwrap().push(|| {

    });
    __registration_constants_Player.lock().unwrap().push(|| {

    });
});

impl __quorvel_Player_Funcs {

}
