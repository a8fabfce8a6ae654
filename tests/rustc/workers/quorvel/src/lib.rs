//! Stand-in for the `quorvel` runtime library, for the compiler tests only.
//!
//! It holds the items that the macros' output names, with the shapes that output relies
//! on, and simple in-process registries that a test program can list. Later macros add
//! the items their output names.

pub mod builder;
pub mod classes;
pub mod obj;
pub mod prelude;
pub mod private;
pub mod sys;
pub mod init;
#[doc(hidden)]
pub mod __deprecated;
// Conversion derives: value conversion, engine strings, hints, property traits.
pub mod builtin;
pub mod global;
pub mod meta;
pub mod register;
