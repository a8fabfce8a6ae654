// The nine special methods, in an order of their own. Their capability impls follow in a
// fixed order; the builder calls of the registration keep the order of the source. None
// of them is an engine virtual, so the dispatcher has no arm (the base is no node).
#[verev_api]
impl IRefCounted for Stats {
    fn to_string(&self) -> GString {
        GString::from("stats")
    }

    fn get_property(&self, property: StringName) -> Option<Variant> {
        None
    }

    fn init(base: Base<RefCounted>) -> Self {
        Stats { base }
    }

    fn register_class(builder: &mut VerevBuilder<Self>) {}

    fn validate_property(&self, property: &mut PropertyInfo) {}

    fn set_property(&mut self, property: StringName, value: Variant) -> bool {
        false
    }

    fn on_notification(&mut self, what: ObjectNotification) {}

    fn property_get_revert(&self, property: StringName) -> Option<Variant> {
        None
    }

    fn get_property_list(&mut self) -> Vec<PropertyInfo> {
        Vec::new()
    }
}
