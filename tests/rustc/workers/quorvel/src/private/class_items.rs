//! The registrations of a class and its inherent blocks, and what the engine does with a
//! class's registrations when it loads the class.

use std::any::Any;
use std::sync::Mutex;

use crate::meta::ClassName;
use crate::obj::cap::{ImplementsVerevApi, ImplementsVerevExports, VerevDefault};
use crate::obj::{Base, UserClass, VerevClass};
use crate::private::{ClassConfig, ITraitImpl, InstanceStorage, PluginItem, __VEREV_PLUGIN_REGISTRY};
use crate::sys;

type InstancePtr = sys::GDExtensionClassInstancePtr;

/// The registration of a class by its derive.
#[derive(Clone)]
pub struct Struct {
    pub class_name: fn() -> ClassName,
    pub config: fn() -> ClassConfig,
    /// The builder calls, in the order made.
    pub modifiers: Vec<&'static str>,
    register_exports_fn: fn(),
    create_fn: Option<fn() -> InstancePtr>,
    default_get_virtual_fn: Option<fn(&str) -> sys::GDExtensionClassCallVirtual>,
}

/// Stores a new object made by `init`, binding its base to it.
pub(crate) fn create_object<C: VerevClass>(init: fn(Base<C::Base>) -> C) -> InstancePtr {
    let base = Base::new_unique();
    let id = base.instance_id();
    // The engine owns the object from here on; the test programs never free one.
    let ptr = Box::leak(Box::new(InstanceStorage::new(init(base)))).instance_ptr();
    OBJECTS.lock().unwrap().push((id, ptr as usize));
    ptr
}

fn create<C: VerevDefault>() -> InstancePtr {
    create_object::<C>(C::__verev_user_init)
}

/// Every object the runtime made: the id of its base and the address of its storage.
static OBJECTS: Mutex<Vec<(u64, usize)>> = Mutex::new(Vec::new());

/// The address of the storage of the object whose base has the id `id`.
pub(crate) fn object_storage(id: u64) -> Option<usize> {
    OBJECTS.lock().unwrap().iter().find(|(i, _)| *i == id).map(|(_, address)| *address)
}

impl Struct {
    pub fn new<C: VerevClass + ImplementsVerevExports + UserClass>() -> Self {
        Struct {
            class_name: C::class_name,
            config: C::__config,
            modifiers: Vec::new(),
            register_exports_fn: C::__register_exports,
            create_fn: None,
            default_get_virtual_fn: None,
        }
    }

    pub fn with_editor_plugin(mut self) -> Self {
        self.modifiers.push("with_editor_plugin");
        self
    }

    pub fn with_internal(mut self) -> Self {
        self.modifiers.push("with_internal");
        self
    }

    pub fn with_generated<C: VerevDefault>(mut self) -> Self {
        self.modifiers.push("with_generated");
        self.create_fn = Some(create::<C>);
        self
    }

    pub fn with_instantiable(mut self) -> Self {
        self.modifiers.push("with_instantiable");
        self
    }

    pub fn with_default_get_virtual_fn<C: UserClass>(mut self) -> Self {
        self.modifiers.push("with_default_get_virtual_fn");
        self.default_get_virtual_fn = Some(C::__default_virtual_call);
        self
    }

    pub fn with_tool(mut self) -> Self {
        self.modifiers.push("with_tool");
        self
    }
}

/// The registration of a class's primary inherent block.
#[derive(Clone)]
pub struct InherentImpl {
    register_methods_fn: fn(),
    register_constants_fn: fn(),
    register_rpcs_fn: fn(&mut dyn Any),
}

impl InherentImpl {
    pub fn new<C: ImplementsVerevApi>() -> Self {
        InherentImpl {
            register_methods_fn: C::__register_methods,
            register_constants_fn: C::__register_constants,
            register_rpcs_fn: C::__register_rpcs,
        }
    }
}

/// A class as the engine knows it once it has loaded the class's registrations.
pub struct LoadedClass {
    pub class: Option<Struct>,
    pub inherent: Option<InherentImpl>,
    pub interface: Option<ITraitImpl>,
    /// What the interface block's `register_class` registered by hand.
    pub registered_by_hand: Vec<String>,
}

impl LoadedClass {
    /// A new object: through the generated constructor, else through the interface block's
    /// `init`.
    pub fn create(&self) -> Option<InstancePtr> {
        let generated = self.class.as_ref().and_then(|c| c.create_fn);
        generated.map(|f| f()).or_else(|| self.interface.as_ref()?.create())
    }

    /// The callback of the engine virtual `name`: the interface block's dispatcher first,
    /// then the class's default dispatch.
    pub fn get_virtual(&self, name: &str) -> sys::GDExtensionClassCallVirtual {
        let overridden = self.interface.as_ref().and_then(|i| i.get_virtual(name));
        let default = || self.class.as_ref()?.default_get_virtual_fn?(name);
        overridden.or_else(default)
    }
}

fn rust_name(type_name: &str) -> &str {
    type_name.rsplit("::").next().unwrap_or_default()
}

/// Loads the class whose Rust name is `class_name`: gathers its registrations and runs
/// them (properties, then methods and signals, constants, and `register_class`), as the
/// engine does when it loads the extension.
pub fn load_class(class_name: &str) -> LoadedClass {
    let mut loaded = LoadedClass { class: None, inherent: None, interface: None, registered_by_hand: Vec::new() };
    for plugin in __VEREV_PLUGIN_REGISTRY.lock().unwrap().iter() {
        if rust_name(plugin.class_name) != class_name {
            continue;
        }
        match &plugin.item {
            PluginItem::Struct(s) => loaded.class = Some(s.clone()),
            PluginItem::InherentImpl(i) => loaded.inherent = Some(i.clone()),
            PluginItem::ITraitImpl(i) => loaded.interface = Some(i.clone()),
            PluginItem::DynTraitImpl(_) => {}
        }
    }
    if let Some(class) = &loaded.class {
        (class.register_exports_fn)();
    }
    if let Some(inherent) = &loaded.inherent {
        (inherent.register_methods_fn)();
        (inherent.register_constants_fn)();
    }
    if let Some(interface) = &loaded.interface {
        loaded.registered_by_hand = interface.register_class().unwrap_or_default();
    }
    loaded
}

/// Called by a class's `__before_ready`: configures the remote calls of `object` through
/// the class's primary inherent block, if it has one.
pub(crate) fn register_rpcs_of<C: 'static>(object: &mut C) {
    let register = __VEREV_PLUGIN_REGISTRY.lock().unwrap().iter().find_map(|plugin| match &plugin.item {
        PluginItem::InherentImpl(i) if plugin.class_name == std::any::type_name::<C>() => {
            Some(i.register_rpcs_fn)
        }
        _ => None,
    });
    if let Some(register) = register {
        register(object);
    }
}

/// Fills an on-ready field from the object's node.
pub fn auto_init<T>(field: &mut crate::obj::OnReady<T>, base: &crate::obj::Gd<crate::classes::Node>) {
    field.init_auto(base);
}
