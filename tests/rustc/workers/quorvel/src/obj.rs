//! Object traits and handles.

/// Lets the runtime treat an object of a class as the trait object `D`.
/// Implemented by `#[verev_dyn]` for each class-to-trait relation.
pub trait AsDyn<D: ?Sized + 'static> {
    fn dyn_upcast(&self) -> &D;
    fn dyn_upcast_mut(&mut self) -> &mut D;
}

pub mod bounds;
pub mod cap;
mod base;
mod gd;
mod on_ready;
mod user_class;
mod verev_class;
pub use base::Base;
pub use bounds::Bounds;
pub use gd::Gd;
pub use on_ready::OnReady;
pub use user_class::{UserClass, WithBaseField};
pub use verev_class::{Inherits, VerevClass};
