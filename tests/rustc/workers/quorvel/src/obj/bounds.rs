//! What a class's objects are: how their memory is managed, who declares the class, and
//! whether they can be exported. A user class takes memory and exportability from its base.

/// # Safety
/// The memory kinds are those of the engine object behind the class.
pub unsafe trait Bounds {
    type Memory;
    type DynMemory;
    type Declarer;
    type Exportable;
}

/// Declared by the user's extension.
pub struct DeclUser;
/// Declared by the engine.
pub struct DeclEngine;

/// Reference-counted objects.
pub struct MemRefCounted;
/// Objects freed by hand (nodes).
pub struct MemManual;
/// Either, decided per object (`Object`).
pub struct MemDynamic;

pub struct Yes;
pub struct No;
