//! Object traits.

/// Lets the runtime treat an object of a class as the trait object `D`.
/// Implemented by `#[verev_dyn]` for each class-to-trait relation.
pub trait AsDyn<D: ?Sized + 'static> {
    fn dyn_upcast(&self) -> &D;
    fn dyn_upcast_mut(&mut self) -> &mut D;
}

mod gd;
mod verev_class;
pub use gd::Gd;
pub use verev_class::VerevClass;
