//! Object traits.

/// Lets the runtime treat an object of a class as the trait object `D`.
/// Implemented by `#[verev_dyn]` for each class-to-trait relation.
pub trait AsDyn<D: ?Sized + 'static> {
    fn dyn_upcast(&self) -> &D;
    fn dyn_upcast_mut(&mut self) -> &mut D;
}

mod base;
pub mod cap;
mod gd;
mod user_class;
mod verev_class;
pub use base::Base;
pub use gd::Gd;
pub use user_class::UserClass;
pub use verev_class::VerevClass;
