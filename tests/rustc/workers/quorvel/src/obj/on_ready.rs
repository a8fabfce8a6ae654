//! Fields filled in just before the engine's `_ready`.

use std::ops::{Deref, DerefMut};

use crate::classes::Node;
use crate::obj::{Gd, Inherits};

enum State<T> {
    AutoInit(Box<dyn FnOnce(&Gd<Node>) -> T>),
    Manual,
    Ready(T),
}

/// A value that exists from just before `_ready` on: made then from the node (automatic),
/// or set by hand. Reading it earlier panics.
pub struct OnReady<T> {
    state: State<T>,
}

impl<T> OnReady<T> {
    /// Made by `f` just before `_ready`.
    pub fn new(f: impl FnOnce() -> T + 'static) -> Self {
        Self::from_base_fn(move |_| f())
    }

    /// Made by `f` from the node just before `_ready`.
    pub fn from_base_fn(f: impl FnOnce(&Gd<Node>) -> T + 'static) -> Self {
        Self { state: State::AutoInit(Box::new(f)) }
    }

    /// Set by the user with `init`.
    pub fn manual() -> Self {
        Self { state: State::Manual }
    }

    pub fn init(&mut self, value: T) {
        assert!(matches!(self.state, State::Manual), "OnReady::init(): not a manual value");
        self.state = State::Ready(value);
    }

    pub fn is_ready(&self) -> bool {
        matches!(self.state, State::Ready(_))
    }

    pub(crate) fn init_auto(&mut self, base: &Gd<Node>) {
        if let State::AutoInit(_) = self.state {
            let State::AutoInit(f) = std::mem::replace(&mut self.state, State::Manual) else {
                unreachable!()
            };
            self.state = State::Ready(f(base));
        }
    }
}

impl<T: Inherits<Node> + 'static> OnReady<Gd<T>> {
    /// The node at `path` below the object, looked up just before `_ready`.
    pub fn node(path: &'static str) -> Self {
        Self::from_base_fn(move |base| base.get_node_as::<T>(path))
    }
}

impl<T: Default + 'static> Default for OnReady<T> {
    fn default() -> Self {
        Self::new(T::default)
    }
}

impl<T> Deref for OnReady<T> {
    type Target = T;
    fn deref(&self) -> &T {
        match &self.state {
            State::Ready(value) => value,
            _ => panic!("OnReady: read before _ready"),
        }
    }
}

impl<T> DerefMut for OnReady<T> {
    fn deref_mut(&mut self) -> &mut T {
        match &mut self.state {
            State::Ready(value) => value,
            _ => panic!("OnReady: written before _ready"),
        }
    }
}
