//! Instance storage: the user object behind an engine instance pointer.

use std::cell::{Ref, RefCell, RefMut};
use std::ffi::c_void;

use crate::obj::Gd;
use crate::sys;

/// One object of a user class, owned by the engine.
pub struct InstanceStorage<T> {
    user: RefCell<T>,
}

impl<T> InstanceStorage<T> {
    pub fn new(user: T) -> Self {
        Self { user: RefCell::new(user) }
    }

    /// The pointer by which the engine names this object in calls.
    pub fn instance_ptr(&self) -> sys::GDExtensionClassInstancePtr {
        self as *const Self as *mut c_void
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

impl<T> Storage for InstanceStorage<T> {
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
