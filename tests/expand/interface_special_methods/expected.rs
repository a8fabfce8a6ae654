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

impl ::quorvel::obj::cap::VerevDefault for Stats {
    fn __verev_user_init(base: ::quorvel::obj::Base<Self::Base>) -> Self {
        <Self as IRefCounted>::init(base)
    }
}

impl ::quorvel::obj::cap::VerevToString for Stats {
    fn __verev_to_string(&self) -> ::quorvel::builtin::GString {
        <Self as IRefCounted>::to_string(self)
    }
}

impl ::quorvel::obj::cap::VerevNotification for Stats {
    fn __verev_notification(&mut self, what: i32) {
        use ::quorvel::obj::UserClass as _;
        <Self as IRefCounted>::on_notification(self, what.into())
    }
}

impl ::quorvel::obj::cap::VerevRegisterClass for Stats {
    fn __verev_register_class(builder: &mut ::quorvel::builder::VerevBuilder<Self>) {
        <Self as IRefCounted>::register_class(builder)
    }
}

impl ::quorvel::obj::cap::VerevGet for Stats {
    fn __verev_get_property(
        &self,
        property: ::quorvel::builtin::StringName,
    ) -> Option<::quorvel::builtin::Variant> {
        use ::quorvel::obj::UserClass as _;
        <Self as IRefCounted>::get_property(self, property)
    }
}

impl ::quorvel::obj::cap::VerevSet for Stats {
    fn __verev_set_property(
        &mut self,
        property: ::quorvel::builtin::StringName,
        value: ::quorvel::builtin::Variant,
    ) -> bool {
        use ::quorvel::obj::UserClass as _;
        <Self as IRefCounted>::set_property(self, property, value)
    }
}

impl ::quorvel::obj::cap::VerevGetPropertyList for Stats {
    fn __verev_get_property_list(&mut self) -> Vec<::quorvel::meta::PropertyInfo> {
        <Self as IRefCounted>::get_property_list(self)
    }
}

impl ::quorvel::obj::cap::VerevPropertyGetRevert for Stats {
    fn __verev_property_get_revert(
        &self,
        property: ::quorvel::builtin::StringName,
    ) -> Option<::quorvel::builtin::Variant> {
        use ::quorvel::obj::UserClass as _;
        <Self as IRefCounted>::property_get_revert(self, property)
    }
}

impl ::quorvel::obj::cap::VerevValidateProperty for Stats {
    fn __verev_validate_property(&self, property: &mut ::quorvel::meta::PropertyInfo) {
        use ::quorvel::obj::UserClass as _;
        <Self as IRefCounted>::validate_property(self, property);
    }
}

impl ::quorvel::private::You_forgot_the_attribute__verev_api for Stats {}

impl ::quorvel::obj::cap::ImplementsVerevVirtual for Stats {
    fn __virtual_call(name: &str, ) -> ::quorvel::sys::GDExtensionClassCallVirtual {
        use ::quorvel::obj::UserClass as _;
        match name {
            _ => None,
        }
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_PLUGIN_REGISTRY in ::quorvel::private;
    ::quorvel::private::ClassPlugin::new::<Stats>(::quorvel::private::PluginItem::ITraitImpl({
        let mut item = ::quorvel::private::ITraitImpl::new::<Stats>();
        {
            item = item.with_string::<Stats>();
        }
        {
            item = item.with_get_property::<Stats>();
        }
        {
            item = item.with_create::<Stats>();
        }
        {
            item = item.with_register::<Stats>();
        }
        {
            item = item.with_validate_property::<Stats>();
        }
        {
            item = item.with_set_property::<Stats>();
        }
        {
            item = item.with_on_notification::<Stats>();
        }
        {
            item = item.with_property_get_revert::<Stats>();
        }
        {
            item = item.with_get_property_list::<Stats>();
        }
        item
    }))
);
