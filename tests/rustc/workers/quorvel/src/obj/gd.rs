//! Object handles.

use std::cell::{Ref, RefMut};

use crate::private::{InstanceStorage, Storage};

/// A handle to an object of class `T`, shared with the engine.
pub struct Gd<T> {
    storage: *const InstanceStorage<T>,
}

impl<T> Gd<T> {
    pub(crate) fn from_storage(storage: &InstanceStorage<T>) -> Self {
        Self { storage }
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
}

impl<T> Clone for Gd<T> {
    fn clone(&self) -> Self {
        Self { storage: self.storage }
    }
}
