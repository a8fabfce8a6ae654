//! Compile errors: the error cases of `#[class]` and of the field attributes, compiled by the
//! real compiler. check.sh compares the compiler's errors (message, line, column) for each
//! file with the case's expected.err, which the expansion tests hold quorvel-expand to.
//! Where the derive goes on beside its collected errors, its output builds: the compiler
//! reports those errors and nothing else.
#![allow(dead_code, unused_imports, unreachable_code)]

#[macro_use]
extern crate quorvel_macros;

#[path = "../../../../expand/class_attribute_errors/input.rs"]
mod class_attribute_errors;

#[path = "../../../../expand/class_field_attribute_errors/input.rs"]
mod class_field_attribute_errors;

#[path = "../../../../expand/class_field_collected_errors/input.rs"]
mod class_field_collected_errors;
