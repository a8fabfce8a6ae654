//! Capabilities that generated code implements for a class.

use crate::builder::VerevBuilder;
use crate::builtin::{GString, StringName, Variant};
use crate::meta::PropertyInfo;
use crate::obj::{Base, VerevClass};
use crate::sys;

/// Registers the class's properties and their accessors.
pub trait ImplementsVerevExports {
    fn __register_exports();
}

/// Registers what the class's inherent blocks declare.
pub trait ImplementsVerevApi {
    fn __register_methods();
    fn __register_constants();

    /// Configures the remote calls of `object`'s node; a class without any has nothing to do.
    fn __register_rpcs(object: &mut dyn std::any::Any) {
        let _ = object;
    }
}

/// Makes a new object from its engine base: the class's generated or user-written `init`.
pub trait VerevDefault: VerevClass + Sized {
    fn __verev_user_init(base: Base<Self::Base>) -> Self;
}

/// The engine virtuals that an interface block overrides, by engine-side name.
pub trait ImplementsVerevVirtual {
    fn __virtual_call(name: &str) -> sys::GDExtensionClassCallVirtual;
}

/// The capabilities of the special methods of an interface block.

pub trait VerevRegisterClass: Sized {
    fn __verev_register_class(builder: &mut VerevBuilder<Self>);
}

pub trait VerevToString {
    fn __verev_to_string(&self) -> GString;
}

pub trait VerevNotification {
    fn __verev_notification(&mut self, what: i32);
}

pub trait VerevGet {
    fn __verev_get_property(&self, property: StringName) -> Option<Variant>;
}

pub trait VerevSet {
    fn __verev_set_property(&mut self, property: StringName, value: Variant) -> bool;
}

pub trait VerevGetPropertyList {
    fn __verev_get_property_list(&mut self) -> Vec<PropertyInfo>;
}

pub trait VerevPropertyGetRevert {
    fn __verev_property_get_revert(&self, property: StringName) -> Option<Variant>;
}

pub trait VerevValidateProperty {
    fn __verev_validate_property(&self, property: &mut PropertyInfo);
}
