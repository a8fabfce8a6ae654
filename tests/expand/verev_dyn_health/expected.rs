impl Health for Monster {
    fn hitpoints(&self) -> i32 {
        10
    }
}

impl ::quorvel::obj::AsDyn<dyn Health> for Monster {
    fn dyn_upcast(&self) -> &(dyn Health + 'static) {
        self
    }
    fn dyn_upcast_mut(&mut self) -> &mut (dyn Health + 'static) {
        self
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Monster>(::quorvel::private::PluginItem::DynTraitImpl(
        ::quorvel::private::DynTraitImpl::new::<Monster, dyn Health>()
    ))
);
