//! Registration of the parts of a class.

pub mod method;
