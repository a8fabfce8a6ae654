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

    #[cfg_attr(unix, cfg(test))]
    fn to_string(&self) -> GString {
        GString::new()
    }

    #[cfg_attr(unix, cfg(debug_assertions))]
    #[cfg_attr(unix, inline)]
    /// Told of every notification.
    fn on_notification(&mut self, what: ObjectNotification) {}
}

#[cfg(debug_assertions)]
impl ::quorvel::obj::cap::VerevNotification for Probe {
    fn __verev_notification(&mut self, what: i32) {
        use ::quorvel::obj::UserClass as _;
        <Self as IObject>::on_notification(self, what.into())
    }
}

#[cfg(unix)]
impl ::quorvel::obj::cap::VerevGet for Probe {
    fn __verev_get_property(
        &self,
        property: ::quorvel::builtin::StringName,
    ) -> Option<::quorvel::builtin::Variant> {
        use ::quorvel::obj::UserClass as _;
        <Self as IObject>::get_property(self, property)
    }
}

impl ::quorvel::private::You_forgot_the_attribute__verev_api for Probe {}

impl ::quorvel::obj::cap::ImplementsVerevVirtual for Probe {
    fn __virtual_call(name: &str, ) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        match name {
            _ => None,
        }
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Probe>(::quorvel::private::PluginItem::ITraitImpl({
        let mut item = ::quorvel::private::ITraitImpl::new::<Probe>();
        #[cfg(unix)]
        {
            item = item.with_get_property::<Probe>();
        }
        #[cfg(not(unix))]
        {
            item = item.with_get_property::<Probe>();
        }
        #[cfg_attr(unix, cfg(test))]
        {
            item = item.with_string::<Probe>();
        }
        #[cfg_attr(unix, cfg(debug_assertions))]
        {
            item = item.with_on_notification::<Probe>();
        }
        item
    }))
);
