//! Object handles.

use std::any::TypeId;
use std::cell::{Ref, RefMut};
use std::marker::PhantomData;

use crate::classes::Node;
use crate::obj::Inherits;
use crate::private::{EngineObject, InstanceStorage, Storage};

/// A handle to an object of class `T`, shared with the engine. Transparent over the object,
/// so that a handle can lend itself out as a handle of a base class.
#[repr(transparent)]
pub struct Gd<T: ?Sized> {
    object: &'static EngineObject,
    _class: PhantomData<*const T>,
}

impl<T: 'static> Gd<T> {
    pub(crate) fn from_object(object: &'static EngineObject) -> Self {
        Self { object, _class: PhantomData }
    }

    /// # Safety
    /// `obj` comes from `obj_sys` of a handle or a base field.
    pub(crate) unsafe fn from_obj_sys(obj: crate::sys::GDExtensionObjectPtr) -> Self {
        Self::from_object(&*(obj as *const EngineObject))
    }

    /// The engine's pointer to the object.
    pub fn obj_sys(&self) -> crate::sys::GDExtensionObjectPtr {
        self.object as *const EngineObject as crate::sys::GDExtensionObjectPtr
    }

    /// This handle, lent out as a handle of one of the object's base classes.
    pub fn upcast_mut<U: 'static>(&mut self) -> &mut Gd<U>
    where
        T: Inherits<U>,
    {
        // Both are the same object reference (`repr(transparent)`).
        unsafe { &mut *(self as *mut Gd<T> as *mut Gd<U>) }
    }

    pub(crate) fn from_storage(storage: &InstanceStorage<T>) -> Self {
        Self::from_object(storage.bound_object())
    }

    /// The user object behind the handle; the object must be of the user class `T`.
    fn storage(&self) -> &InstanceStorage<T> {
        self.object.instance::<T>().expect("Gd::bind(): the object is no instance of this class")
    }

    /// The pointer by which the engine names the user object in calls.
    pub fn instance_ptr(&self) -> crate::sys::GDExtensionClassInstancePtr {
        self.storage().instance_ptr()
    }

    pub fn bind(&self) -> Ref<'_, T> {
        self.storage().get()
    }

    pub fn bind_mut(&mut self) -> RefMut<'_, T> {
        self.storage().get_mut()
    }

    /// The same object as one of its base classes.
    pub fn upcast<U: 'static>(self) -> Gd<U>
    where
        T: Inherits<U>,
    {
        Gd::from_object(self.object)
    }

    /// The same object as a subclass; panics when the object is not one.
    pub fn cast<U: Inherits<T> + 'static>(self) -> Gd<U> {
        assert!(
            self.object.is_a(TypeId::of::<U>()),
            "Gd::cast(): the object of class {} is no {}",
            self.object.class_name(),
            std::any::type_name::<U>()
        );
        Gd::from_object(self.object)
    }

    /// The engine class name of the object, its most derived class.
    pub fn class_name(&self) -> String {
        self.object.class_name()
    }

    /// Whether both handles name the same object.
    pub fn same_object<U: ?Sized>(&self, other: &Gd<U>) -> bool {
        std::ptr::eq(self.object, other.object)
    }
}

impl<T: Inherits<Node> + 'static> Gd<T> {
    /// Adds `child` under `name` to this node's children.
    pub fn add_child<U: Inherits<Node> + 'static>(&self, name: &str, child: &Gd<U>) {
        self.object.add_child(name, child.object);
    }

    /// The descendant at `path` (names separated by `/`); panics when it is missing or of
    /// another class.
    pub fn get_node_as<U: Inherits<Node> + 'static>(&self, path: &str) -> Gd<U> {
        let mut node = self.object;
        for name in path.split('/') {
            node = node.child(name).unwrap_or_else(|| panic!("get_node_as(): no node at {path:?}"));
        }
        Gd::<Node>::from_object(node).cast::<U>()
    }

    /// The node's name within its parent; empty for a node that has no parent.
    pub fn name(&self) -> String {
        self.object.name()
    }
}

impl<T: ?Sized> Clone for Gd<T> {
    fn clone(&self) -> Self {
        Self { object: self.object, _class: PhantomData }
    }
}

impl<T: 'static> std::fmt::Debug for Gd<T> {
    fn fmt(&self, f: &mut std::fmt::Formatter<'_>) -> std::fmt::Result {
        write!(f, "Gd<{}>({})", self.object.class_name(), self.object.name())
    }
}

impl<T: 'static> Gd<T> where T: crate::classes::EngineClass {
    /// A new engine object of class `T`.
    pub fn new_alloc() -> Self {
        Self::from_object(EngineObject::new_engine::<T>())
    }
}
