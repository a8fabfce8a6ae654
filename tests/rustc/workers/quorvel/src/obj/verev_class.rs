//! The traits of user classes.

use crate::classes::EngineClass;
use crate::meta::ClassName;
use crate::obj::{Base, Gd};

/// Implemented for every class by `#[derive(VerevClass)]`; registration code brings it into
/// scope.
pub trait VerevClass: 'static {
    /// The engine class the class extends.
    type Base: EngineClass;

    /// The class's engine name; by default the last segment of the type's name.
    fn class_name() -> ClassName {
        ClassName::of::<Self>()
    }
}

/// A class with a base field: its object as a handle, and the field.
pub trait WithBaseField: VerevClass + Sized {
    fn to_gd(&self) -> Gd<Self>;
    fn base_field(&self) -> &Base<<Self as VerevClass>::Base>;
}
