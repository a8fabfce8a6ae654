impl Source for Tank {
    type Item = f32;
    const LIMIT: u32 = 4;
    type Error = String;
    type Unbound;
    fn next(&mut self) -> f32 {
        0.0
    }
    inner_macro!();
}

impl ::quorvel::obj::AsDyn<dyn Source<Item = f32, Error = String>> for Tank {
    fn dyn_upcast(&self) -> &(dyn Source<Item = f32, Error = String> + 'static) {
        self
    }
    fn dyn_upcast_mut(&mut self) -> &mut (dyn Source<Item = f32, Error = String> + 'static) {
        self
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Tank>(::quorvel::private::PluginItem::DynTraitImpl(
        ::quorvel::private::DynTraitImpl::new::<Tank, dyn Source<Item = f32, Error = String>>()
    ))
);
