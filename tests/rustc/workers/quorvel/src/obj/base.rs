//! The base-class field of a user class.

use std::marker::PhantomData;

use crate::obj::Gd;
use crate::sys;

/// The engine object of which a user object is part, as its base class `T`.
pub struct Base<T> {
    obj: sys::GDExtensionObjectPtr,
    _class: PhantomData<*const T>,
}

impl<T> Base<T> {
    pub(crate) fn from_obj_sys(obj: sys::GDExtensionObjectPtr) -> Self {
        Self { obj, _class: PhantomData }
    }

    pub fn to_gd(&self) -> Gd<T> {
        Gd::from_obj_sys(self.obj)
    }

    pub fn obj_sys(&self) -> sys::GDExtensionObjectPtr {
        self.obj
    }
}
