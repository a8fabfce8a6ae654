//! Engine classes: one type per class, each with its place in the class tree, and the
//! inheritance declarations that `#[derive(VerevClass)]` emits for a user class.

mod interfaces;
pub use interfaces::*;

use std::any::TypeId;
use std::ffi::CStr;
use std::sync::OnceLock;

use crate::meta::ClassName;
use crate::obj::bounds::{self, Bounds};
use crate::obj::{Inherits, VerevClass};

/// An engine class.
pub trait EngineClass: 'static {
    const NAME: &'static str;
    /// Pushes the class and then its ancestors, up to `Object`.
    fn ancestry(out: &mut Vec<TypeId>);
}

/// The base of `Object`.
pub struct NoBase;

macro_rules! engine_class {
    ($class:ident : $base:ident ($($ancestor:ident),*), $memory:ident, $exportable:ident) => {
        pub struct $class {
            _private: (),
        }

        impl EngineClass for $class {
            const NAME: &'static str = stringify!($class);
            fn ancestry(out: &mut Vec<TypeId>) {
                out.push(TypeId::of::<$class>());
                $(out.push(TypeId::of::<$ancestor>());)*
            }
        }

        impl VerevClass for $class {
            type Base = $base;
            fn class_name() -> ClassName {
                static NAME: OnceLock<ClassName> = OnceLock::new();
                *NAME.get_or_init(|| {
                    let text = concat!(stringify!($class), "\0").as_bytes();
                    ClassName::alloc_next_ascii(CStr::from_bytes_with_nul(text).unwrap())
                })
            }
        }

        unsafe impl Bounds for $class {
            type Memory = bounds::$memory;
            type DynMemory = bounds::$memory;
            type Declarer = bounds::DeclEngine;
            type Exportable = bounds::$exportable;
        }

        unsafe impl Inherits<$class> for $class {}
        $(unsafe impl Inherits<$ancestor> for $class {})*
    };
}

engine_class!(Object: NoBase (), MemDynamic, No);
engine_class!(RefCounted: Object (Object), MemRefCounted, No);
engine_class!(Resource: RefCounted (RefCounted, Object), MemRefCounted, Yes);
engine_class!(Node: Object (Object), MemManual, Yes);
engine_class!(Node2D: Node (Node, Object), MemManual, Yes);
engine_class!(Node3D: Node (Node, Object), MemManual, Yes);
engine_class!(EditorPlugin: Node (Node, Object), MemManual, Yes);

/// `unsafe impl Inherits<B> for C {}` for each of the listed engine classes.
#[doc(hidden)]
#[macro_export]
macro_rules! __inherits {
    ($class:ty; $($base:ident),+) => {
        $(unsafe impl $crate::obj::Inherits<$crate::classes::$base> for $class {})+
    };
}

#[doc(hidden)]
#[macro_export]
macro_rules! __unsafe_inherits_transitive_Object {
    ($class:ty) => { $crate::__inherits!($class; Object); };
}
#[doc(hidden)]
#[macro_export]
macro_rules! __unsafe_inherits_transitive_RefCounted {
    ($class:ty) => { $crate::__inherits!($class; RefCounted, Object); };
}
#[doc(hidden)]
#[macro_export]
macro_rules! __unsafe_inherits_transitive_Resource {
    ($class:ty) => { $crate::__inherits!($class; Resource, RefCounted, Object); };
}
#[doc(hidden)]
#[macro_export]
macro_rules! __unsafe_inherits_transitive_Node {
    ($class:ty) => { $crate::__inherits!($class; Node, Object); };
}
#[doc(hidden)]
#[macro_export]
macro_rules! __unsafe_inherits_transitive_Node2D {
    ($class:ty) => { $crate::__inherits!($class; Node2D, Node, Object); };
}
#[doc(hidden)]
#[macro_export]
macro_rules! __unsafe_inherits_transitive_Node3D {
    ($class:ty) => { $crate::__inherits!($class; Node3D, Node, Object); };
}
#[doc(hidden)]
#[macro_export]
macro_rules! __unsafe_inherits_transitive_EditorPlugin {
    ($class:ty) => { $crate::__inherits!($class; EditorPlugin, Node, Object); };
}

pub mod multiplayer_api {
    /// Who may call a remote procedure.
    #[derive(Clone, Copy, Debug, PartialEq, Eq)]
    pub struct RpcMode {
        ord: i32,
    }

    impl RpcMode {
        pub const DISABLED: Self = Self { ord: 0 };
        pub const ANY_PEER: Self = Self { ord: 1 };
        pub const AUTHORITY: Self = Self { ord: 2 };
    }
}

pub mod multiplayer_peer {
    /// How the packets of a remote call travel.
    #[derive(Clone, Copy, Debug, PartialEq, Eq)]
    pub struct TransferMode {
        ord: i32,
    }

    impl TransferMode {
        pub const UNRELIABLE: Self = Self { ord: 0 };
        pub const UNRELIABLE_ORDERED: Self = Self { ord: 1 };
        pub const RELIABLE: Self = Self { ord: 2 };
    }
}
