//! The base field of a user class: the engine object that the instance extends.

use std::marker::PhantomData;

use crate::obj::Gd;
use crate::private::EngineObject;

/// The engine object of base class `T` that a user object extends. The runtime hands it to
/// the class's constructor.
pub struct Base<T> {
    object: &'static EngineObject,
    _class: PhantomData<*const T>,
}

impl<T: 'static> Base<T> {
    pub(crate) fn from_object(object: &'static EngineObject) -> Self {
        Self { object, _class: PhantomData }
    }

    /// The engine's pointer to the object.
    pub fn obj_sys(&self) -> crate::sys::GDExtensionObjectPtr {
        self.object as *const EngineObject as crate::sys::GDExtensionObjectPtr
    }

    /// A handle to the engine object, typed as the base class.
    pub fn to_gd(&self) -> Gd<T> {
        Gd::from_object(self.object)
    }
}
