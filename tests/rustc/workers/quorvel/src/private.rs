//! Registration records and the plugin registry.

use std::any::{type_name, Any, TypeId};
use std::sync::Mutex;

use crate::obj::cap::ImplementsVerevApi;
use crate::obj::AsDyn;

mod call_guards;
mod class_loading;
pub mod class_macros;
mod class_registration;
mod itrait_impl;
mod object;
mod out;
mod scripts;
mod storage;
pub use call_guards::*;
pub use class_loading::{load_class, LoadedClass};
pub use itrait_impl::*;
pub use class_registration::{create, ClassConfig, Struct};
pub use object::EngineObject;
pub use out::out;
pub(crate) use scripts::call_script_method;
pub use scripts::{attach_script_method, has_virtual_script_method, ScriptMethod};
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

/// The registrations of a class's `#[verev_api]` blocks.
pub struct InherentImpl {
    pub register_methods_fn: fn(),
    pub register_constants_fn: fn(),
    pub register_rpcs_fn: fn(&mut dyn Any),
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

/// Fills an on-ready field from the node, just before `_ready`.
pub fn auto_init<T>(field: &mut crate::obj::OnReady<T>, base: &crate::obj::Gd<crate::classes::Node>) {
    field.init_auto(base);
}

/// The registered classes, in registration order.
pub fn registered_classes<R>(f: impl Fn(&ClassPlugin, &Struct) -> R) -> Vec<R> {
    let registry = __VEREV_PLUGIN_REGISTRY.lock().unwrap();
    registry
        .iter()
        .filter_map(|plugin| match &plugin.item {
            PluginItem::Struct(s) => Some(f(plugin, s)),
            #[allow(unreachable_patterns)]
            _ => None,
        })
        .collect()
}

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
