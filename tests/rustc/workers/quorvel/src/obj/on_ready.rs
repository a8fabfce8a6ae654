//! Fields filled in just before the engine's `_ready`.

use std::ops::{Deref, DerefMut};

use crate::classes::Node;
use crate::obj::Gd;

enum State<T> {
    Pending(Box<dyn FnOnce(&Gd<Node>) -> T>),
    Manual,
    Ready(T),
}

/// A field whose value is made when the object becomes ready, before the class's `ready`
/// runs. Reading it earlier panics.
pub struct OnReady<T> {
    state: State<T>,
}

impl<T> OnReady<T> {
    /// Filled with what `init` returns.
    pub fn new(init: impl FnOnce() -> T + 'static) -> Self {
        Self { state: State::Pending(Box::new(move |_| init())) }
    }

    /// Filled with what `init` makes from the object's node.
    pub fn from_base_fn(init: impl FnOnce(&Gd<Node>) -> T + 'static) -> Self {
        Self { state: State::Pending(Box::new(init)) }
    }

    /// Filled by hand with `init`, in `ready`.
    pub fn manual() -> Self {
        Self { state: State::Manual }
    }

    pub fn init(&mut self, value: T) {
        self.state = State::Ready(value);
    }

    pub(crate) fn init_auto(&mut self, base: &Gd<Node>) {
        if let State::Pending(_) = self.state {
            let State::Pending(init) = std::mem::replace(&mut self.state, State::Manual) else {
                unreachable!()
            };
            self.state = State::Ready(init(base));
        }
    }
}

impl<T> Deref for OnReady<T> {
    type Target = T;
    fn deref(&self) -> &T {
        match &self.state {
            State::Ready(value) => value,
            _ => panic!("OnReady field read before the object was ready"),
        }
    }
}

impl<T> DerefMut for OnReady<T> {
    fn deref_mut(&mut self) -> &mut T {
        match &mut self.state {
            State::Ready(value) => value,
            _ => panic!("OnReady field read before the object was ready"),
        }
    }
}
