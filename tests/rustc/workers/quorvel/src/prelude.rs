//! What user code imports: `use quorvel::prelude::*;`.

pub use crate::builtin::{GString, StringName, Variant};
pub use crate::classes::{
    INode, INode2D, INode3D, IObject, IRefCounted, IResource, Node, Node2D, Node3D, NodeNotification,
    Object, ObjectNotification, RefCounted, Resource,
};
pub use crate::init::ExtensionLibrary;
pub use crate::meta::PropertyInfo;
pub use crate::obj::{Base, Gd, OnReady, VerevClass};
pub use crate::register::property::{Export, Var};
