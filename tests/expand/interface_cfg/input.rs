// Each piece made for a special method stands under the method's `#[cfg]`s: a method
// written twice under exclusive `#[cfg]`s gives two capability impls and two builder
// calls, of which the expander (configuring the top-level items of the output as the
// compiler does) keeps the pair that holds. A `cfg_attr` holding `cfg(` counts as such an
// attribute; doc comments and other attributes are not repeated.
#[verev_api]
impl IObject for Probe {
    #[cfg(unix)]
    fn get_property(&self, property: StringName) -> Option<Variant> {
        None
    }

    #[cfg(not(unix))]
    #[allow(unused_variables)]
    fn get_property(&self, property: StringName) -> Option<Variant> {
        Some(Variant::nil())
    }

    // Becomes `#[cfg(test)]`: configured out with everything made for it.
    #[cfg_attr(unix, cfg(test))]
    fn to_string(&self) -> GString {
        GString::new()
    }

    // Becomes `#[cfg(debug_assertions)]`, which holds.
    #[cfg_attr(unix, cfg(debug_assertions))]
    #[cfg_attr(unix, inline)]
    /// Told of every notification.
    fn on_notification(&mut self, what: ObjectNotification) {}
}
