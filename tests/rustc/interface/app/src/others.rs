//! Classes whose interface blocks write little or nothing.

use quorvel::classes::{INode3D, IRefCounted, Node3D, RefCounted};
use quorvel::obj::Base;

use crate::journal::note;

/// A node class whose interface block is empty: the engine's `_ready` still runs its hook.
pub struct Marker {
    pub hooked: u32,
}

impl quorvel::obj::VerevClass for Marker {
    type Base = Node3D;
}

impl quorvel::obj::UserClass for Marker {
    fn __config() -> quorvel::private::ClassConfig {
        quorvel::private::ClassConfig { is_tool: false }
    }

    fn __before_ready(&mut self) {
        self.hooked += 1;
        note("Marker: before ready (hook)");
    }
}

#[verev_api]
impl INode3D for Marker {}

/// A class that is no node: no `_ready` at all.
pub struct Tally {
    pub count: u32,
    _base: Base<RefCounted>,
}

impl quorvel::obj::VerevClass for Tally {
    type Base = RefCounted;
}

impl quorvel::obj::UserClass for Tally {
    fn __config() -> quorvel::private::ClassConfig {
        quorvel::private::ClassConfig { is_tool: false }
    }

    fn __before_ready(&mut self) {
        note("Tally: before ready (hook)");
    }
}

#[verev_api]
impl IRefCounted for Tally {
    fn init(base: Base<RefCounted>) -> Self {
        Tally { count: 7, _base: base }
    }
}
