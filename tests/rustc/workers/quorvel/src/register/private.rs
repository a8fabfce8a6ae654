//! Registration of the parts of a class.

pub mod constant;
pub mod method;
