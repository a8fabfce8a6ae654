//! Instance storage: the user object behind an engine instance pointer.

use std::cell::{Ref, RefCell, RefMut};
use std::ffi::c_void;

use crate::obj::Gd;
use crate::private::EngineObject;
use crate::sys;

/// One object of a user class, owned by the engine, with the engine object it extends.
pub struct InstanceStorage<T> {
    user: RefCell<T>,
    object: &'static EngineObject,
}

impl<T: 'static> InstanceStorage<T> {
    /// A user object on a new engine object of its own.
    pub fn new(user: T) -> Self {
        Self::on_object(user, EngineObject::new_bare(std::any::type_name::<T>()))
    }

    pub(crate) fn on_object(user: T, object: &'static EngineObject) -> Self {
        Self { user: RefCell::new(user), object }
    }

    /// The pointer by which the engine names this object in calls.
    pub fn instance_ptr(&self) -> sys::GDExtensionClassInstancePtr {
        self.bound_object();
        self as *const Self as *mut c_void
    }

    /// The engine object, which from now on names this storage as its instance. A storage
    /// does not move while the engine holds it.
    pub(crate) fn bound_object(&self) -> &'static EngineObject {
        self.object.set_instance(self);
        self.object
    }
}

/// The storage behind an instance pointer.
///
/// # Safety
/// `instance_ptr` comes from `InstanceStorage::<T>::instance_ptr` of a live storage.
pub unsafe fn as_storage<'u, T>(instance_ptr: sys::GDExtensionClassInstancePtr) -> &'u InstanceStorage<T> {
    &*(instance_ptr as *const InstanceStorage<T>)
}

/// Access to the user object: shared, exclusive, or as an object handle.
pub trait Storage {
    type Instance;
    fn get(&self) -> Ref<'_, Self::Instance>;
    fn get_mut(&self) -> RefMut<'_, Self::Instance>;
    fn get_gd(&self) -> Gd<Self::Instance>;
}

impl<T: 'static> Storage for InstanceStorage<T> {
    type Instance = T;

    fn get(&self) -> Ref<'_, T> {
        self.user.borrow()
    }

    fn get_mut(&self) -> RefMut<'_, T> {
        self.user.borrow_mut()
    }

    fn get_gd(&self) -> Gd<T> {
        Gd::from_storage(self)
    }
}
