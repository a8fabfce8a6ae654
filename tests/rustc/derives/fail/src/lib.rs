//! Compile errors: the error cases of the conversion derives' expansion tests, compiled by
//! the real compiler. check.sh compares the compiler's errors (message, line, column) for
//! each file with the case's expected.err, which quorvel-expand is held to as well.
#![allow(dead_code, non_camel_case_types)]

#[macro_use]
extern crate quorvel_macros;

#[path = "../../../../expand/convert_err_shape/input.rs"]
mod convert_err_shape;

#[path = "../../../../expand/convert_err_union/input.rs"]
mod convert_err_union;

#[path = "../../../../expand/convert_err_attribute/input.rs"]
mod convert_err_attribute;

#[path = "../../../../expand/convert_err_kind/input.rs"]
mod convert_err_kind;

#[path = "../../../../expand/convert_err_every_derive/input.rs"]
mod convert_err_every_derive;

#[path = "../../../../expand/convert_err_discriminant/input.rs"]
mod convert_err_discriminant;

#[path = "../../../../expand/convert_raw_enumerator_int/input.rs"]
mod convert_raw_enumerator_int;
