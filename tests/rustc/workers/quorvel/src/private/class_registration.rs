//! The registration of a user class (`PluginItem::Struct`) and what the engine does with it:
//! make instances, ask for the default virtuals.

use std::any::type_name;

use crate::classes::EngineClass;
use crate::meta::ClassName;
use crate::obj::bounds::Bounds;
use crate::obj::cap::{ImplementsVerevExports, VerevDefault};
use crate::obj::{Base, Gd, UserClass, VerevClass};
use crate::private::{EngineObject, InstanceStorage};
use crate::sys;

/// The static configuration of a user class.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct ClassConfig {
    pub is_tool: bool,
}

/// A user class as the engine registers it. The modifiers are kept in call order.
pub struct Struct {
    pub class_name: fn() -> ClassName,
    pub base_class_name: fn() -> ClassName,
    pub rust_type: &'static str,
    pub memory: &'static str,
    pub exportable: &'static str,
    pub config: fn() -> ClassConfig,
    pub register_exports: fn(),
    pub create: Option<fn() -> sys::GDExtensionClassInstancePtr>,
    pub default_get_virtual: Option<fn(&str) -> sys::GDExtensionClassCallVirtual>,
    pub is_instantiable: bool,
    pub is_editor_plugin: bool,
    pub is_internal: bool,
    pub is_tool: bool,
    pub modifiers: Vec<&'static str>,
}

fn short<T: ?Sized>() -> &'static str {
    type_name::<T>().rsplit("::").next().unwrap_or_default()
}

impl Struct {
    pub fn new<C>() -> Self
    where
        C: UserClass + ImplementsVerevExports,
        C::Base: VerevClass,
    {
        Self {
            class_name: C::class_name,
            base_class_name: <C::Base as VerevClass>::class_name,
            rust_type: type_name::<C>(),
            memory: short::<<C as Bounds>::Memory>(),
            exportable: short::<<C as Bounds>::Exportable>(),
            config: C::__config,
            register_exports: C::__register_exports,
            create: None,
            default_get_virtual: None,
            is_instantiable: false,
            is_editor_plugin: false,
            is_internal: false,
            is_tool: false,
            modifiers: Vec::new(),
        }
    }

    pub fn with_editor_plugin(mut self) -> Self {
        self.is_editor_plugin = true;
        self.modifiers.push("editor_plugin");
        self
    }

    pub fn with_internal(mut self) -> Self {
        self.is_internal = true;
        self.modifiers.push("internal");
        self
    }

    /// The class's instances come from its generated constructor.
    pub fn with_generated<C>(mut self) -> Self
    where
        C: VerevDefault + UserClass,
        C::Base: EngineClass,
    {
        self.create = Some(create_instance_ptr::<C>);
        self.modifiers.push("generated");
        self
    }

    pub fn with_instantiable(mut self) -> Self {
        self.is_instantiable = true;
        self.modifiers.push("instantiable");
        self
    }

    pub fn with_default_get_virtual_fn<C: UserClass>(mut self) -> Self {
        self.default_get_virtual = Some(C::__default_virtual_call);
        self.modifiers.push("default_get_virtual_fn");
        self
    }

    pub fn with_tool(mut self) -> Self {
        self.is_tool = true;
        self.modifiers.push("tool");
        self
    }
}

/// A new object of class `C`: its engine object of the base class, then the user object
/// from the class's constructor.
pub fn create<C>() -> Gd<C>
where
    C: VerevDefault + UserClass,
    C::Base: EngineClass,
{
    let object = EngineObject::new_engine::<C::Base>();
    object.set_class_name(C::class_name().to_string());
    let user = C::__verev_user_init(Base::from_object(object));
    let storage: &'static InstanceStorage<C> = Box::leak(Box::new(InstanceStorage::on_object(user, object)));
    Gd::from_storage(storage)
}

fn create_instance_ptr<C>() -> sys::GDExtensionClassInstancePtr
where
    C: VerevDefault + UserClass,
    C::Base: EngineClass,
{
    create::<C>().instance_ptr()
}
