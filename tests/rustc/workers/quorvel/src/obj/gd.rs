//! Object handles.

use std::cell::{Ref, RefMut};
use std::marker::PhantomData;

use crate::classes::EngineClass;
use crate::private::{InstanceStorage, Storage};
use crate::sys;

/// A handle to an object of class `T`, shared with the engine. The object is named by its
/// engine pointer, which for an object of a user class is its instance storage.
pub struct Gd<T> {
    obj: sys::GDExtensionObjectPtr,
    _class: PhantomData<*const T>,
}

impl<T> Gd<T> {
    pub(crate) fn from_storage(storage: &InstanceStorage<T>) -> Self {
        Self::from_obj_sys(storage.instance_ptr())
    }

    pub(crate) fn from_obj_sys(obj: sys::GDExtensionObjectPtr) -> Self {
        Self { obj, _class: PhantomData }
    }

    fn storage(&self) -> &InstanceStorage<T> {
        // The engine keeps the object alive while a handle to it exists.
        unsafe { &*(self.obj as *const InstanceStorage<T>) }
    }

    pub fn bind(&self) -> Ref<'_, T> {
        self.storage().get()
    }

    pub fn bind_mut(&mut self) -> RefMut<'_, T> {
        self.storage().get_mut()
    }

    /// The engine's pointer to the object.
    pub fn obj_sys(&self) -> sys::GDExtensionObjectPtr {
        self.obj
    }

    /// The same object as class `U` (unchecked here: the caller knows the class).
    pub fn cast<U>(self) -> Gd<U> {
        Gd::from_obj_sys(self.obj)
    }

    /// The same object as its engine base class.
    pub fn upcast<B: EngineClass>(self) -> Gd<B> {
        Gd::from_obj_sys(self.obj)
    }

    /// The object as its engine base class, to call the base class's methods.
    pub fn upcast_mut<B: EngineClass>(&mut self) -> &mut B {
        // An engine class is a transparent wrapper of the object pointer.
        unsafe { &mut *(&mut self.obj as *mut sys::GDExtensionObjectPtr as *mut B) }
    }
}

impl<T> Clone for Gd<T> {
    fn clone(&self) -> Self {
        Self::from_obj_sys(self.obj)
    }
}
