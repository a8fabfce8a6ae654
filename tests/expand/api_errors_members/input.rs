#[verev_api]
impl Player {
    #[func]
    async fn wait(&self) {}
}

#[verev_api]
impl Player {
    #[rpc]
    #[func]
    pub unsafe extern "C" fn raw(&self) {}
}

#[verev_api]
impl Player {
    #[signal]
    const fn fired();
}

#[verev_api]
impl Player {
    #[func]
    fn borrowed<'a>(&'a self) {}
}

#[verev_api]
impl Player {
    #[func(gd_self)]
    fn lonely() {}
}

#[verev_api]
impl Player {
    #[rpc]
    #[func(gd_self)]
    fn twice(&self, x: i32) {}
}

#[verev_api]
impl Player {
    #[signal]
    fn answered() -> i32;
}

#[verev_api]
impl Player {
    #[signal]
    fn emptied() -> ();
}

#[verev_api]
impl Player {
    #[signal]
    fn bodied() {}
}

#[verev_api(secondary)]
impl Player {
    #[signal]
    fn joined(id: i64);
}

#[verev_api(secondary)]
impl Player {
    #[func]
    #[rpc(any_peer)]
    fn remote(&mut self) {}
}

#[verev_api]
impl Player {
    #[constant]
    fn not_a_constant() {}
}

#[verev_api]
impl Player {
    #[func]
    const CALLABLE: i32 = 1;
}

#[verev_api]
impl Player {
    /// Documented.
    #[rpc]
    pub const REMOTE: i32 = 1;
}

#[verev_api]
impl Player {
    #[signal]
    pub(crate) const SIGNALLED: i32 = 1;
}

#[verev_api]
impl Player {
    #[constant]
    const UNSET: i32;
}

#[verev_api]
impl Player {
    #[constant]
    const UNSET: i32;

    #[func]
    async fn first_failure(&self) {}
}

#[verev_api]
impl Player {
    #[rpc(config = MY_RPC_CONFIG, channel = 0)]
    fn configured(&self) {}
}

#[verev_api]
impl Player {
    #[rpc(any_peer, authority, config = X)]
    fn both_modes(&self) {}
}

#[verev_api]
impl Player {
    #[func]
    #[signal]
    pub fn both();
}

#[verev_api]
impl Player {
    #[signal]
    #[signal]
    fn doubled();
}

#[verev_api]
impl Player {
    #[rpc]
    #[func]
    #[constant]
    fn three() {}
}

#[verev_api]
impl Player {
    #[func]
    #[func]
    fn twin() {}
}

#[verev_api]
impl Player {
    #[func(foo, virtual, bar)]
    fn unknown(&self) {}
}

#[verev_api]
impl Player {
    #[func(rename)]
    fn nameless(&self) {}
}

#[verev_api]
impl Player {
    #[func(virtual = yes)]
    fn valued(&self) {}
}

#[verev_api]
impl Player {
    #[func(virtual)]
    fn associated() {}
}
