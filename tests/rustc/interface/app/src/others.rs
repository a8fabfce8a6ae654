//! Classes whose interface blocks write little or nothing.

use quorvel::classes::{INode3D, IRefCounted, Node, Node3D, RefCounted};
use quorvel::obj::{Base, OnReady};

use crate::journal::note;

/// A node class with a generated constructor whose interface block is empty: the engine's
/// `_ready` still runs its hook, which fills the on-ready field.
#[derive(VerevClass)]
#[class(base = Node3D, init)]
pub struct Marker {
    #[init(val = OnReady::new(|| { note("Marker: on-ready field filled"); 3 }))]
    pub size: OnReady<i32>,
    base: Base<Node3D>,
}

#[verev_api]
impl INode3D for Marker {}

/// A class that is no node: no `_ready` at all.
#[derive(VerevClass)]
#[class(base = RefCounted)]
pub struct Tally {
    pub count: u32,
    base: Base<RefCounted>,
}

// The module imports neither `StringName` nor `Variant`: the generated capability impls
// name them by their full paths.
#[verev_api]
impl IRefCounted for Tally {
    fn init(base: Base<RefCounted>) -> Self {
        Tally { count: 7, base }
    }

    fn property_get_revert(
        &self,
        property: quorvel::builtin::StringName,
    ) -> Option<quorvel::builtin::Variant> {
        let count = i64::from(self.count);
        (property.to_string() == "count").then_some(quorvel::builtin::Variant::Int(count))
    }
}

/// A class whose interface block names its methods as raw identifiers: `r#init` is its
/// constructor, `r#ready` its `ready`.
#[derive(VerevClass)]
#[class(base = Node)]
pub struct Raw {
    base: Base<Node>,
}

#[verev_api]
impl quorvel::classes::INode for Raw {
    fn r#init(base: Base<Node>) -> Self {
        note("Raw: init");
        Raw { base }
    }

    fn r#ready(&mut self) {
        note(format!("Raw: ready as {:?}", self.base.to_gd().class_name()));
    }
}
