//! Capabilities that generated code implements for a class.

use std::any::Any;

use crate::obj::{Base, VerevClass};

/// Registers the class's properties and their accessors.
pub trait ImplementsVerevExports {
    fn __register_exports();
}

/// Makes a new instance from its engine object: the generated constructor of
/// `#[class(init)]`, or the user's `init`.
pub trait VerevDefault: VerevClass {
    fn __verev_user_init(base: Base<Self::Base>) -> Self;
}

/// The registrations of a class's `#[verev_api]` blocks: its methods and signals, its
/// constants, and the remote-call settings of its methods on a node.
pub trait ImplementsVerevApi {
    fn __register_methods();
    fn __register_constants();
    fn __register_rpcs(_object: &mut dyn Any) {}
}

/// The engine virtuals that an interface block overrides, by engine-side name.
pub trait ImplementsVerevVirtual {
    fn __virtual_call(name: &str) -> crate::sys::GDExtensionClassCallVirtual;
}

// The capabilities of the special methods of an interface block, each forwarding to the
// user's method of the interface trait.

pub trait VerevRegisterClass: Sized {
    fn __verev_register_class(builder: &mut crate::builder::VerevBuilder<Self>);
}

pub trait VerevToString {
    fn __verev_to_string(&self) -> crate::builtin::GString;
}

pub trait VerevNotification {
    fn __verev_notification(&mut self, what: i32);
}

pub trait VerevGet {
    fn __verev_get_property(
        &self,
        property: crate::builtin::StringName,
    ) -> Option<crate::builtin::Variant>;
}

pub trait VerevSet {
    fn __verev_set_property(
        &mut self,
        property: crate::builtin::StringName,
        value: crate::builtin::Variant,
    ) -> bool;
}

pub trait VerevGetPropertyList {
    fn __verev_get_property_list(&mut self) -> Vec<crate::meta::PropertyInfo>;
}

pub trait VerevPropertyGetRevert {
    fn __verev_property_get_revert(
        &self,
        property: crate::builtin::StringName,
    ) -> Option<crate::builtin::Variant>;
}

pub trait VerevValidateProperty {
    fn __verev_validate_property(&self, property: &mut crate::meta::PropertyInfo);
}
