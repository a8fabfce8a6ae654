//! What user code imports: `use quorvel::prelude::*;` brings the macros and the types that
//! classes, their interface blocks and their properties name.

pub use quorvel_macros::{
    bench, gdextension, itest, verev_api, verev_dyn, Export, Var, VerevClass, VerevConvert,
};

pub use crate::builtin::{GString, StringName, Variant};
pub use crate::classes::{
    INode, INode2D, INode3D, IObject, IRefCounted, IResource, Node, Node2D, Node3D, NodeNotification,
    Object, ObjectNotification, RefCounted, Resource,
};
pub use crate::init::ExtensionLibrary;
pub use crate::meta::{FromVerev, PropertyInfo, ToVerev, VerevConvert};
pub use crate::obj::{Base, Gd, OnReady, VerevClass};
pub use crate::register::property::{Export, Var};
