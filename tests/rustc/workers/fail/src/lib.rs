//! Compile errors: the error cases of the expansion tests, compiled by the real compiler.
//! check.sh compares every error (message, line, column) with what quorvel-expand reports
//! for the same file.

#[macro_use]
extern crate quorvel_macros;

#[path = "../../../../expand/verev_dyn_errors/input.rs"]
mod verev_dyn_errors;

#[path = "../../../../expand/gdextension_errors/input.rs"]
mod gdextension_errors;

#[path = "../../../../expand/gdextension_inherent_impl/input.rs"]
mod gdextension_inherent_impl;

#[path = "../../../../expand/itest_errors/input.rs"]
mod itest_errors;

#[path = "../../../../expand/bench_errors/input.rs"]
mod bench_errors;

#[path = "../../../../expand/api_errors_block/input.rs"]
mod api_errors_block;

#[path = "../../../../expand/api_errors_members/input.rs"]
mod api_errors_members;

#[path = "../../../../expand/interface_errors/input.rs"]
mod interface_errors;
