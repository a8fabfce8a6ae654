//! Object traits.

/// Lets the runtime treat an object of a class as the trait object `D`.
/// Implemented by `#[verev_dyn]` for each class-to-trait relation.
pub trait AsDyn<D: ?Sized + 'static> {
    fn dyn_upcast(&self) -> &D;
    fn dyn_upcast_mut(&mut self) -> &mut D;
}

mod base;
mod class_bounds;
pub mod cap;
mod gd;
mod on_ready;
mod user_class;
mod verev_class;
mod with_base_field;
pub use base::Base;
pub use class_bounds::{bounds, Bounds};
pub use gd::Gd;
pub use on_ready::OnReady;
pub use user_class::UserClass;
pub use verev_class::VerevClass;
pub use with_base_field::WithBaseField;
