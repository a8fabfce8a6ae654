//! The memory kind, declarer and exportability of a class.

/// Implemented for every engine class, and by the class derive for every user class after
/// its base.
///
/// # Safety
/// The memory kinds describe how objects of the class are freed.
pub unsafe trait Bounds {
    type Memory;
    type DynMemory;
    type Declarer;
    type Exportable;
}

/// Markers of the bounds.
pub mod bounds {
    /// Objects freed when the last reference goes.
    pub struct MemRefCounted;
    /// Objects freed by hand.
    pub struct MemManual;
    /// Declared by the engine.
    pub struct DeclEngine;
    /// Declared by user code.
    pub struct DeclUser;
    pub struct Yes;
    pub struct No;
}
