//! The engine's dynamically typed value.

use crate::builtin::GString;

#[derive(Clone, Debug, Default, PartialEq)]
pub enum Variant {
    #[default]
    Nil,
    Bool(bool),
    Int(i64),
    Float(f64),
    String(GString),
    /// An object, by its engine pointer (`obj_sys`).
    Object(usize),
}

impl Variant {
    pub fn nil() -> Self {
        Variant::Nil
    }

    /// The name of the value's type, as call errors show it.
    pub fn type_name(&self) -> &'static str {
        match self {
            Variant::Nil => "Nil",
            Variant::Bool(_) => "bool",
            Variant::Int(_) => "int",
            Variant::Float(_) => "float",
            Variant::String(_) => "String",
            Variant::Object(_) => "Object",
        }
    }
}
