//! Conversion between user types and the values that travel to and from the engine.

pub mod error;
mod call_context;
mod class_name;
mod property_info;
mod signature;
pub use call_context::{CallContext, CallError};
pub use class_name::ClassName;
pub use property_info::PropertyInfo;
pub use signature::*;

use crate::builtin::GString;
use crate::global::PropertyHint;

/// Names the type through which values of `Self` travel.
pub trait VerevConvert {
    type Via;
}

/// Value to its via type.
pub trait ToVerev: VerevConvert {
    type ToVia<'v>
    where
        Self: 'v;

    fn to_verev(&self) -> Self::ToVia<'_>;
}

/// Via type to value.
pub trait FromVerev: VerevConvert + Sized {
    fn try_from_verev(via: Self::Via) -> Result<Self, error::ConvertError>;

    /// Panics with the conversion error when the value is rejected.
    fn from_verev(via: Self::Via) -> Self {
        match Self::try_from_verev(via) {
            Ok(value) => value,
            Err(err) => panic!("FromVerev::from_verev() failed: {err}"),
        }
    }
}

/// The hint of a property: its kind and its hint string.
#[derive(Clone, Debug, PartialEq)]
pub struct PropertyHintInfo {
    pub hint: PropertyHint,
    pub hint_string: GString,
}

impl PropertyHintInfo {
    pub fn none() -> Self {
        Self { hint: PropertyHint::NONE, hint_string: GString::new() }
    }
}

macro_rules! convert_as_itself {
    ($($ty:ty),*) => {$(
        impl VerevConvert for $ty {
            type Via = $ty;
        }
        impl ToVerev for $ty {
            type ToVia<'v> = $ty;
            fn to_verev(&self) -> $ty {
                self.clone()
            }
        }
        impl FromVerev for $ty {
            fn try_from_verev(via: $ty) -> Result<Self, error::ConvertError> {
                Ok(via)
            }
        }
    )*};
}

convert_as_itself!(bool, i8, i16, i32, i64, u8, u16, u32, f32, f64, GString);
