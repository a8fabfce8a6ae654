//! What the engine does with a class's registrations when it loads the class: run them, then
//! make objects and answer for engine virtuals through them.

use crate::private::{ITraitImpl, PluginItem, __VEREV_PLUGIN_REGISTRY};
use crate::sys;

type InstancePtr = sys::GDExtensionClassInstancePtr;

/// A class as the engine knows it once it has loaded the class's registrations.
pub struct LoadedClass {
    /// The class registration's builder calls, in the order made.
    pub class_modifiers: Vec<&'static str>,
    pub has_inherent_impl: bool,
    /// The interface block's registration.
    pub interface: Option<ITraitImpl>,
    /// What the interface block's `register_class` registered by hand.
    pub registered_by_hand: Vec<String>,
    generated_create: Option<fn() -> InstancePtr>,
    default_get_virtual: Option<fn(&str) -> sys::GDExtensionClassCallVirtual>,
}

impl LoadedClass {
    /// A new object: through the generated constructor, else through the interface block's
    /// `init`.
    pub fn create(&self) -> Option<InstancePtr> {
        match self.generated_create {
            Some(create) => Some(create()),
            None => self.interface.as_ref()?.create(),
        }
    }

    /// The callback of the engine virtual `name`: the interface block's dispatcher first,
    /// then the class's default dispatch.
    pub fn get_virtual(&self, name: &str) -> sys::GDExtensionClassCallVirtual {
        let overridden = self.interface.as_ref().and_then(|i| i.get_virtual(name));
        overridden.or_else(|| self.default_get_virtual?(name))
    }
}

/// Loads the class whose Rust name is `class_name`: gathers its registrations and runs them
/// (properties, then methods and signals, constants, and the interface block's
/// `register_class`), as the engine does when it loads the extension.
pub fn load_class(class_name: &str) -> LoadedClass {
    let mut loaded = LoadedClass {
        class_modifiers: Vec::new(),
        has_inherent_impl: false,
        interface: None,
        registered_by_hand: Vec::new(),
        generated_create: None,
        default_get_virtual: None,
    };
    let mut registrations: Vec<fn()> = Vec::new();
    for plugin in __VEREV_PLUGIN_REGISTRY.lock().unwrap().iter() {
        if plugin.class_name.rsplit("::").next() != Some(class_name) {
            continue;
        }
        match &plugin.item {
            PluginItem::Struct(s) => {
                loaded.class_modifiers = s.modifiers.clone();
                loaded.generated_create = s.create;
                loaded.default_get_virtual = s.default_get_virtual;
                registrations.insert(0, s.register_exports);
            }
            PluginItem::InherentImpl(i) => {
                loaded.has_inherent_impl = true;
                registrations.push(i.register_methods_fn);
                registrations.push(i.register_constants_fn);
            }
            PluginItem::ITraitImpl(i) => loaded.interface = Some(i.clone()),
            PluginItem::DynTraitImpl(_) => {}
        }
    }
    for register in registrations {
        register();
    }
    if let Some(interface) = &loaded.interface {
        loaded.registered_by_hand = interface.register_class().unwrap_or_default();
    }
    loaded
}
