//! The trait of every class, engine or user.

use crate::meta::ClassName;

/// Implemented for every user class by `#[derive(VerevClass)]`, and for every engine class.
pub trait VerevClass: 'static {
    /// The engine class that the class extends.
    type Base: 'static;

    /// The engine-side name, allocated on the first call.
    fn class_name() -> ClassName;
}

/// `Self` is `Base` or one of its subclasses. Implemented for a user class by the
/// inheritance declaration that `#[derive(VerevClass)]` emits, for its base and every
/// ancestor of it.
///
/// # Safety
/// An object of `Self` is an object of `Base`.
pub unsafe trait Inherits<Base> {}
