//! Engine classes and their enumerations.

use crate::sys;

/// An engine class: a transparent wrapper of the object pointer, so that a handle can lend
/// itself out as one.
///
/// # Safety
/// The type is `#[repr(transparent)]` over `sys::GDExtensionObjectPtr`.
pub unsafe trait EngineClass: 'static {}

/// The engine's scene-tree node.
#[repr(transparent)]
pub struct Node {
    obj: sys::GDExtensionObjectPtr,
}

unsafe impl EngineClass for Node {}

impl Node {
    pub fn obj_sys(&self) -> sys::GDExtensionObjectPtr {
        self.obj
    }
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
