//! Access from a user object to its engine object.

use crate::obj::{Base, Gd, VerevClass};

/// Implemented by the class derive for a class with a base field.
pub trait WithBaseField: VerevClass + Sized {
    /// A handle to the object itself.
    fn to_gd(&self) -> Gd<Self>;

    fn base_field(&self) -> &Base<Self::Base>;
}
