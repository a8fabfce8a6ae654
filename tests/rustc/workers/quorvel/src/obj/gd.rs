//! Object handles.

use std::cell::{Ref, RefMut};
use std::ffi::c_void;

use crate::private::{InstanceStorage, Storage};

/// A handle to an object of class `T`, shared with the engine.
pub struct Gd<T> {
    storage: *const InstanceStorage<T>,
}

impl<T> Gd<T> {
    pub(crate) fn from_storage(storage: &InstanceStorage<T>) -> Self {
        Self { storage }
    }

    pub(crate) fn from_address(address: usize) -> Self {
        Self { storage: address as *const InstanceStorage<T> }
    }

    fn storage(&self) -> &InstanceStorage<T> {
        // The engine keeps the object alive while a handle to it exists.
        unsafe { &*self.storage }
    }

    pub fn bind(&self) -> Ref<'_, T> {
        self.storage().get()
    }

    pub fn bind_mut(&mut self) -> RefMut<'_, T> {
        self.storage().get_mut()
    }

    /// The same object as a `U`. The stand-in trusts the caller that it is one.
    pub fn cast<U>(self) -> Gd<U> {
        Gd { storage: self.storage as *const InstanceStorage<U> }
    }

    /// The same object as one of its base classes.
    pub fn upcast<U>(self) -> Gd<U> {
        self.cast()
    }

    /// The engine's pointer to the object.
    pub fn obj_sys(&self) -> *mut c_void {
        self.storage as *mut c_void
    }
}

impl<T> Clone for Gd<T> {
    fn clone(&self) -> Self {
        Self { storage: self.storage }
    }
}
