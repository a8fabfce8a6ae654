#[verev_api]
impl Player {
    #[rpc]
    fn explicit(&mut self) {}

    #[rpc(unreliable_ordered, channel = 2)]
    fn with_defaults(&mut self) {}

    #[rpc(channel = 2, call_remote, unreliable_ordered, authority)]
    fn all_keys(&mut self) {}

    #[rpc(any_peer, reliable, call_local)]
    fn others(&self) {}

    #[rpc(unreliable, channel = 4294967297)]
    fn wrapped_channel(&self) {}

    #[rpc(config = my_rpc_provider())]
    fn external_config_fn(&mut self) {}

    #[func(rename = renamed)]
    #[rpc(any_peer)]
    fn func_then_rpc(&self) {}

    #[rpc]
    #[func(virtual)]
    fn scripted(&self) {}

    #[func]
    fn plain(&self) {}

    #[cfg(debug_assertions)]
    #[rpc]
    fn debug_rpc(&self) {}
}
