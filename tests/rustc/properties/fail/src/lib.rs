//! Compile errors: the error cases of the property expansion tests, compiled by the real
//! compiler. check.sh compares the compiler's errors (message, line, column) for each file
//! with what quorvel-expand reports for it.
#![allow(dead_code)]

#[macro_use]
extern crate quorvel_macros;

#[path = "../../../../expand/class_var_errors/input.rs"]
mod class_var_errors;

#[path = "../../../../expand/class_export_errors/input.rs"]
mod class_export_errors;
