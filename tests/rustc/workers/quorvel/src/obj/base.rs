//! The engine object behind a user object.

use std::marker::PhantomData;
use std::sync::atomic::{AtomicU64, Ordering};

use crate::obj::Gd;
use crate::private::object_storage;

/// The base-class part of a user object: the engine object of class `T` that the user
/// object extends. The runtime makes one for each object it creates.
pub struct Base<T> {
    id: u64,
    _class: PhantomData<fn() -> T>,
}

impl<T> Base<T> {
    /// A base for a new object, with an id of its own.
    pub(crate) fn new_unique() -> Self {
        static NEXT_ID: AtomicU64 = AtomicU64::new(1);
        Self { id: NEXT_ID.fetch_add(1, Ordering::Relaxed), _class: PhantomData }
    }

    /// The engine object's id.
    pub fn instance_id(&self) -> u64 {
        self.id
    }

    /// A handle to the object, once the runtime has stored it.
    pub fn to_gd(&self) -> Gd<T> {
        let storage = object_storage(self.id).expect("the object is not stored yet");
        Gd::from_address(storage)
    }
}
