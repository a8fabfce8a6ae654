//! The traits that `#[derive(VerevClass)]` implements for a user class beside `VerevClass`.

use crate::obj::bounds::DeclUser;
use crate::obj::{Base, Bounds, Gd, VerevClass};
use crate::private::ClassConfig;
use crate::sys;

/// The static configuration of a user class and its hooks.
pub trait UserClass: VerevClass + Bounds<Declarer = DeclUser> {
    fn __config() -> ClassConfig;

    /// Runs before the user's `ready`: registers the remote-call settings and fills the
    /// on-ready fields.
    fn __before_ready(&mut self);

    /// The engine virtual `name` when the class has no interface impl that overrides it.
    fn __default_virtual_call(_name: &str) -> sys::GDExtensionClassCallVirtual {
        None
    }
}

/// A user class with a base field.
pub trait WithBaseField: VerevClass + Bounds<Declarer = DeclUser> {
    /// A handle to this object.
    fn to_gd(&self) -> Gd<Self>;

    fn base_field(&self) -> &Base<Self::Base>;

    /// A handle to this object, typed as its base class.
    fn base(&self) -> Gd<Self::Base> {
        self.base_field().to_gd()
    }
}
