//! Engine objects: what a `Gd` or a `Base` names. One is made per object and lives until
//! the program ends.

use std::any::TypeId;
use std::cell::{Cell, RefCell};
use std::ffi::c_void;

use crate::classes::EngineClass;
use crate::private::InstanceStorage;

pub struct EngineObject {
    class_name: RefCell<String>,
    // The classes the object is: the user class (once it has an instance) and the engine
    // classes from the most derived one up.
    classes: RefCell<Vec<TypeId>>,
    instance: Cell<(*const c_void, Option<TypeId>)>,
    name: RefCell<String>,
    children: RefCell<Vec<(String, &'static EngineObject)>>,
}

impl EngineObject {
    fn leak(class_name: String, classes: Vec<TypeId>) -> &'static Self {
        Box::leak(Box::new(Self {
            class_name: RefCell::new(class_name),
            classes: RefCell::new(classes),
            instance: Cell::new((std::ptr::null(), None)),
            name: RefCell::new(String::new()),
            children: RefCell::new(Vec::new()),
        }))
    }

    /// An object of the engine class `T`.
    pub(crate) fn new_engine<T: EngineClass>() -> &'static Self {
        let mut classes = Vec::new();
        T::ancestry(&mut classes);
        Self::leak(T::NAME.to_string(), classes)
    }

    /// An object known only by the user type that lives on it.
    pub(crate) fn new_bare(type_name: &str) -> &'static Self {
        let short = type_name.rsplit("::").next().unwrap_or_default();
        Self::leak(short.to_string(), Vec::new())
    }

    pub(crate) fn set_instance<T: 'static>(&self, storage: &InstanceStorage<T>) {
        let id = TypeId::of::<T>();
        self.instance.set((storage as *const InstanceStorage<T> as *const c_void, Some(id)));
        let mut classes = self.classes.borrow_mut();
        if !classes.contains(&id) {
            classes.insert(0, id);
        }
    }

    pub(crate) fn set_class_name(&self, name: String) {
        *self.class_name.borrow_mut() = name;
    }

    pub(crate) fn instance<T: 'static>(&self) -> Option<&InstanceStorage<T>> {
        match self.instance.get() {
            (ptr, Some(id)) if id == TypeId::of::<T>() => {
                // Set from a live storage of `T`, which the engine keeps where it is.
                Some(unsafe { &*(ptr as *const InstanceStorage<T>) })
            }
            _ => None,
        }
    }

    pub(crate) fn is_a(&self, class: TypeId) -> bool {
        self.classes.borrow().contains(&class)
    }

    pub(crate) fn class_name(&self) -> String {
        self.class_name.borrow().clone()
    }

    pub(crate) fn name(&self) -> String {
        self.name.borrow().clone()
    }

    pub(crate) fn add_child(&self, name: &str, child: &'static EngineObject) {
        *child.name.borrow_mut() = name.to_string();
        self.children.borrow_mut().push((name.to_string(), child));
    }

    pub(crate) fn child(&self, name: &str) -> Option<&'static EngineObject> {
        self.children.borrow().iter().find(|(n, _)| n == name).map(|(_, c)| *c)
    }
}
