//! The registration of a class's engine interface block.

use crate::builder::VerevBuilder;
use crate::builtin::{GString, StringName, Variant};
use crate::meta::PropertyInfo;
use crate::obj::cap::{
    ImplementsVerevVirtual, VerevDefault, VerevGet, VerevGetPropertyList, VerevNotification,
    VerevPropertyGetRevert, VerevRegisterClass, VerevSet, VerevToString, VerevValidateProperty,
};
use crate::classes::EngineClass;
use crate::obj::UserClass;
use crate::private::{as_storage, PluginItem, Storage, __VEREV_PLUGIN_REGISTRY};
use crate::sys;

type InstancePtr = sys::GDExtensionClassInstancePtr;

/// What an interface block registers: the dispatcher of the engine virtuals it overrides,
/// and one entry point per special method it writes, each added by its `with_*` call.
#[derive(Clone)]
pub struct ITraitImpl {
    /// The `with_*` calls, in the order they were made.
    pub modifiers: Vec<&'static str>,
    get_virtual_fn: fn(&str) -> sys::GDExtensionClassCallVirtual,
    create_fn: Option<fn() -> InstancePtr>,
    register_fn: Option<fn() -> Vec<String>>,
    to_string_fn: Option<unsafe fn(InstancePtr) -> GString>,
    notification_fn: Option<unsafe fn(InstancePtr, i32)>,
    get_property_fn: Option<unsafe fn(InstancePtr, StringName) -> Option<Variant>>,
    set_property_fn: Option<unsafe fn(InstancePtr, StringName, Variant) -> bool>,
    get_property_list_fn: Option<unsafe fn(InstancePtr) -> Vec<PropertyInfo>>,
    property_get_revert_fn: Option<unsafe fn(InstancePtr, StringName) -> Option<Variant>>,
    validate_property_fn: Option<unsafe fn(InstancePtr, &mut PropertyInfo)>,
}

fn create<C>() -> InstancePtr
where
    C: VerevDefault + UserClass,
    C::Base: EngineClass,
{
    crate::private::create::<C>().instance_ptr()
}

fn register<C: VerevRegisterClass + 'static>() -> Vec<String> {
    let mut builder = VerevBuilder::<C>::new();
    C::__verev_register_class(&mut builder);
    builder.into_notes()
}

unsafe fn to_string<C: VerevToString + 'static>(ptr: InstancePtr) -> GString {
    as_storage::<C>(ptr).get().__verev_to_string()
}

unsafe fn notification<C: VerevNotification + 'static>(ptr: InstancePtr, what: i32) {
    as_storage::<C>(ptr).get_mut().__verev_notification(what)
}

unsafe fn get_property<C: VerevGet + 'static>(ptr: InstancePtr, property: StringName) -> Option<Variant> {
    as_storage::<C>(ptr).get().__verev_get_property(property)
}

unsafe fn set_property<C: VerevSet + 'static>(ptr: InstancePtr, property: StringName, value: Variant) -> bool {
    as_storage::<C>(ptr).get_mut().__verev_set_property(property, value)
}

unsafe fn get_property_list<C: VerevGetPropertyList + 'static>(ptr: InstancePtr) -> Vec<PropertyInfo> {
    as_storage::<C>(ptr).get_mut().__verev_get_property_list()
}

unsafe fn property_get_revert<C: VerevPropertyGetRevert + 'static>(
    ptr: InstancePtr,
    property: StringName,
) -> Option<Variant> {
    as_storage::<C>(ptr).get().__verev_property_get_revert(property)
}

unsafe fn validate_property<C: VerevValidateProperty + 'static>(ptr: InstancePtr, property: &mut PropertyInfo) {
    as_storage::<C>(ptr).get().__verev_validate_property(property)
}

impl ITraitImpl {
    pub fn new<C: ImplementsVerevVirtual + 'static>() -> Self {
        ITraitImpl {
            modifiers: Vec::new(),
            get_virtual_fn: C::__virtual_call,
            create_fn: None,
            register_fn: None,
            to_string_fn: None,
            notification_fn: None,
            get_property_fn: None,
            set_property_fn: None,
            get_property_list_fn: None,
            property_get_revert_fn: None,
            validate_property_fn: None,
        }
    }

    pub fn with_create<C>(mut self) -> Self
    where
        C: VerevDefault + UserClass,
        C::Base: EngineClass,
    {
        self.modifiers.push("with_create");
        self.create_fn = Some(create::<C>);
        self
    }

    pub fn with_register<C: VerevRegisterClass + 'static>(mut self) -> Self {
        self.modifiers.push("with_register");
        self.register_fn = Some(register::<C>);
        self
    }

    pub fn with_string<C: VerevToString + 'static>(mut self) -> Self {
        self.modifiers.push("with_string");
        self.to_string_fn = Some(to_string::<C>);
        self
    }

    pub fn with_on_notification<C: VerevNotification + 'static>(mut self) -> Self {
        self.modifiers.push("with_on_notification");
        self.notification_fn = Some(notification::<C>);
        self
    }

    pub fn with_get_property<C: VerevGet + 'static>(mut self) -> Self {
        self.modifiers.push("with_get_property");
        self.get_property_fn = Some(get_property::<C>);
        self
    }

    pub fn with_set_property<C: VerevSet + 'static>(mut self) -> Self {
        self.modifiers.push("with_set_property");
        self.set_property_fn = Some(set_property::<C>);
        self
    }

    pub fn with_get_property_list<C: VerevGetPropertyList + 'static>(mut self) -> Self {
        self.modifiers.push("with_get_property_list");
        self.get_property_list_fn = Some(get_property_list::<C>);
        self
    }

    pub fn with_property_get_revert<C: VerevPropertyGetRevert + 'static>(mut self) -> Self {
        self.modifiers.push("with_property_get_revert");
        self.property_get_revert_fn = Some(property_get_revert::<C>);
        self
    }

    pub fn with_validate_property<C: VerevValidateProperty + 'static>(mut self) -> Self {
        self.modifiers.push("with_validate_property");
        self.validate_property_fn = Some(validate_property::<C>);
        self
    }

    // What the engine calls.

    /// The callback of the engine virtual `name`, if the block overrides it.
    pub fn get_virtual(&self, name: &str) -> sys::GDExtensionClassCallVirtual {
        (self.get_virtual_fn)(name)
    }

    /// A new object through the class's `init`, if the block writes one.
    pub fn create(&self) -> Option<InstancePtr> {
        self.create_fn.map(|f| f())
    }

    /// What `register_class` registered by hand, if the block writes one.
    pub fn register_class(&self) -> Option<Vec<String>> {
        self.register_fn.map(|f| f())
    }

    /// # Safety
    /// `ptr` is an instance of the class this block belongs to, here and below.
    pub unsafe fn to_string(&self, ptr: InstancePtr) -> Option<GString> {
        self.to_string_fn.map(|f| f(ptr))
    }

    /// Whether the block handles notifications.
    pub unsafe fn notification(&self, ptr: InstancePtr, what: i32) -> bool {
        self.notification_fn.map(|f| f(ptr, what)).is_some()
    }

    pub unsafe fn get_property(&self, ptr: InstancePtr, property: &str) -> Option<Variant> {
        self.get_property_fn.and_then(|f| f(ptr, StringName::from(property)))
    }

    pub unsafe fn set_property(&self, ptr: InstancePtr, property: &str, value: Variant) -> bool {
        self.set_property_fn.is_some_and(|f| f(ptr, StringName::from(property), value))
    }

    pub unsafe fn get_property_list(&self, ptr: InstancePtr) -> Vec<PropertyInfo> {
        self.get_property_list_fn.map(|f| f(ptr)).unwrap_or_default()
    }

    pub unsafe fn property_get_revert(&self, ptr: InstancePtr, property: &str) -> Option<Variant> {
        self.property_get_revert_fn.and_then(|f| f(ptr, StringName::from(property)))
    }

    pub unsafe fn validate_property(&self, ptr: InstancePtr, property: &mut PropertyInfo) {
        if let Some(f) = self.validate_property_fn {
            f(ptr, property)
        }
    }
}

/// The interface block registered for the class named `class_name` (its Rust name without
/// module path), as the engine looks it up.
pub fn registered_itrait_impl(class_name: &str) -> Option<ITraitImpl> {
    let registry = __VEREV_PLUGIN_REGISTRY.lock().unwrap();
    registry.iter().find_map(|plugin| match &plugin.item {
        PluginItem::ITraitImpl(item) if plugin.class_name.rsplit("::").next() == Some(class_name) => {
            Some(item.clone())
        }
        #[allow(unreachable_patterns)]
        _ => None,
    })
}

/// Implemented by `#[verev_api]` on an interface block; tells a class that lacks it why.
#[allow(non_camel_case_types)]
pub trait You_forgot_the_attribute__verev_api {}
