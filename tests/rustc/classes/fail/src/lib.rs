//! Compile errors: the error cases of the class derive's expansion tests, compiled by the
//! real compiler. check.sh compares the compiler's errors (message, line, column) for each
//! file with what quorvel-expand reports for it. Where the derive still produces its output
//! beside the errors, that output must compile.
#![allow(dead_code)]

#[macro_use]
extern crate quorvel_macros;

#[path = "../../../../expand/class_errors/input.rs"]
mod class_errors;

#[path = "../../../../expand/class_field_errors/input.rs"]
mod class_field_errors;
