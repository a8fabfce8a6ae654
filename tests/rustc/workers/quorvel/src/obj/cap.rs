//! Capabilities that generated code implements for a class.

/// Registers the class's properties and their accessors.
pub trait ImplementsVerevExports {
    fn __register_exports();
}
