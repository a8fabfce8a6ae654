#[allow(dead_code)]
#[doc = "on"]
impl Health for Monster {}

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

#[cfg(any(debug_assertions, feature = "x"))]
#[verev(transparent)]
struct Meters(
    #[cfg(feature = "metric")] f32,
    #[cfg_attr(unix, allow(unused))] f64
);

impl ::quorvel::register::property::Var for Meters {
    fn get_property(&self) -> <Self as ::quorvel::meta::VerevConvert>::Via {
        ::quorvel::meta::ToVerev::to_verev(self)
    }
    fn set_property(&mut self, value: <Self as ::quorvel::meta::VerevConvert>::Via) {
        *self = ::quorvel::meta::FromVerev::from_verev(value);
    }
    fn var_hint() -> ::quorvel::meta::PropertyHintInfo {
        <f64 as ::quorvel::register::property::Var>::var_hint()
    }
}
