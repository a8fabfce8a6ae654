//! Registration records and the plugin registry.

use std::any::{type_name, Any, TypeId};
use std::sync::Mutex;

use crate::obj::AsDyn;

mod call_guards;
mod class_items;
mod itrait_impl;
mod out;
mod storage;
pub use call_guards::*;
pub use class_items::{auto_init, load_class, InherentImpl, LoadedClass, Struct};
pub(crate) use class_items::{create_object, object_storage, register_rpcs_of};
pub use itrait_impl::*;
pub use out::out;
pub use storage::*;

/// Every class-related registration of the program, in registration order.
pub static __VEREV_PLUGIN_REGISTRY: Mutex<Vec<ClassPlugin>> = Mutex::new(Vec::new());

/// One registration for the class `class_name`.
pub struct ClassPlugin {
    pub class_name: &'static str,
    pub item: PluginItem,
}

impl ClassPlugin {
    pub fn new<C: 'static>(item: PluginItem) -> Self {
        ClassPlugin { class_name: type_name::<C>(), item }
    }
}

pub enum PluginItem {
    Struct(Struct),
    InherentImpl(InherentImpl),
    ITraitImpl(ITraitImpl),
    DynTraitImpl(DynTraitImpl),
}

/// The static configuration of a class.
pub struct ClassConfig {
    pub is_tool: bool,
}

/// Implemented by `#[verev_api]` on an interface block; tells a class that lacks it why.
#[allow(non_camel_case_types)]
pub trait You_forgot_the_attribute__verev_api {}

type Upcast<D> = fn(&dyn Any) -> Option<&D>;
type UpcastMut<D> = fn(&mut dyn Any) -> Option<&mut D>;

/// A class that can be viewed as the trait object `D`, with type-erased upcasts.
pub struct DynTraitImpl {
    pub dyn_trait_name: &'static str,
    class_id: TypeId,
    dyn_id: TypeId,
    upcast: Box<dyn Any + Send + Sync>,     // an `Upcast<D>`
    upcast_mut: Box<dyn Any + Send + Sync>, // an `UpcastMut<D>`
}

impl DynTraitImpl {
    pub fn new<C, D>() -> Self
    where
        C: AsDyn<D> + 'static,
        D: ?Sized + 'static,
    {
        let upcast: Upcast<D> = |obj| obj.downcast_ref::<C>().map(|c| c.dyn_upcast());
        let upcast_mut: UpcastMut<D> =
            |obj| obj.downcast_mut::<C>().map(|c| c.dyn_upcast_mut());
        DynTraitImpl {
            dyn_trait_name: type_name::<D>(),
            class_id: TypeId::of::<C>(),
            dyn_id: TypeId::of::<D>(),
            upcast: Box::new(upcast),
            upcast_mut: Box::new(upcast_mut),
        }
    }

    fn fits<D: ?Sized + 'static>(&self, obj_id: TypeId) -> bool {
        self.class_id == obj_id && self.dyn_id == TypeId::of::<D>()
    }
}

fn find_dyn_impl<D: ?Sized + 'static, R>(
    obj_id: TypeId,
    f: impl Fn(&DynTraitImpl) -> R,
) -> Option<R> {
    let registry = __VEREV_PLUGIN_REGISTRY.lock().unwrap();
    registry.iter().find_map(|plugin| match &plugin.item {
        PluginItem::DynTraitImpl(d) if d.fits::<D>(obj_id) => Some(f(d)),
        #[allow(unreachable_patterns)]
        _ => None,
    })
}

/// Views `obj` as the trait object `D` through a registered `DynTraitImpl`.
pub fn dyn_cast<D: ?Sized + 'static>(obj: &dyn Any) -> Option<&D> {
    let upcast = find_dyn_impl::<D, _>(obj.type_id(), |d| {
        *d.upcast.downcast_ref::<Upcast<D>>().expect("upcast of the registered type")
    })?;
    upcast(obj)
}

/// Views `obj` as the mutable trait object `D` through a registered `DynTraitImpl`.
pub fn dyn_cast_mut<D: ?Sized + 'static>(obj: &mut dyn Any) -> Option<&mut D> {
    let upcast_mut = find_dyn_impl::<D, _>((*obj).type_id(), |d| {
        *d.upcast_mut.downcast_ref::<UpcastMut<D>>().expect("upcast of the registered type")
    })?;
    upcast_mut(obj)
}


/// The inheritance declarations of user classes, one macro per engine class: each checks
/// that the class's base is that engine class.
pub mod class_macros {
    #[doc(hidden)]
    #[macro_export]
    macro_rules! __unsafe_inherits_transitive_Object {
        ($class:ty) => {
            const _: fn() = || {
                fn inherits<C: $crate::obj::VerevClass<Base = $crate::classes::Object>>() {}
                inherits::<$class>();
            };
        };
    }
    pub use crate::__unsafe_inherits_transitive_Object as unsafe_inherits_transitive_Object;

    #[doc(hidden)]
    #[macro_export]
    macro_rules! __unsafe_inherits_transitive_RefCounted {
        ($class:ty) => {
            const _: fn() = || {
                fn inherits<C: $crate::obj::VerevClass<Base = $crate::classes::RefCounted>>() {}
                inherits::<$class>();
            };
        };
    }
    pub use crate::__unsafe_inherits_transitive_RefCounted as unsafe_inherits_transitive_RefCounted;

    #[doc(hidden)]
    #[macro_export]
    macro_rules! __unsafe_inherits_transitive_Resource {
        ($class:ty) => {
            const _: fn() = || {
                fn inherits<C: $crate::obj::VerevClass<Base = $crate::classes::Resource>>() {}
                inherits::<$class>();
            };
        };
    }
    pub use crate::__unsafe_inherits_transitive_Resource as unsafe_inherits_transitive_Resource;

    #[doc(hidden)]
    #[macro_export]
    macro_rules! __unsafe_inherits_transitive_Node {
        ($class:ty) => {
            const _: fn() = || {
                fn inherits<C: $crate::obj::VerevClass<Base = $crate::classes::Node>>() {}
                inherits::<$class>();
            };
        };
    }
    pub use crate::__unsafe_inherits_transitive_Node as unsafe_inherits_transitive_Node;

    #[doc(hidden)]
    #[macro_export]
    macro_rules! __unsafe_inherits_transitive_Node2D {
        ($class:ty) => {
            const _: fn() = || {
                fn inherits<C: $crate::obj::VerevClass<Base = $crate::classes::Node2D>>() {}
                inherits::<$class>();
            };
        };
    }
    pub use crate::__unsafe_inherits_transitive_Node2D as unsafe_inherits_transitive_Node2D;

    #[doc(hidden)]
    #[macro_export]
    macro_rules! __unsafe_inherits_transitive_Node3D {
        ($class:ty) => {
            const _: fn() = || {
                fn inherits<C: $crate::obj::VerevClass<Base = $crate::classes::Node3D>>() {}
                inherits::<$class>();
            };
        };
    }
    pub use crate::__unsafe_inherits_transitive_Node3D as unsafe_inherits_transitive_Node3D;
}
