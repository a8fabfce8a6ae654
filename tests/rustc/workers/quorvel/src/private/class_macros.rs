//! `unsafe_inherits_transitive_<Base>!(Class)`: declares a user class a subclass of its base
//! and of every ancestor of it.

pub use crate::__unsafe_inherits_transitive_EditorPlugin as unsafe_inherits_transitive_EditorPlugin;
pub use crate::__unsafe_inherits_transitive_Node as unsafe_inherits_transitive_Node;
pub use crate::__unsafe_inherits_transitive_Node2D as unsafe_inherits_transitive_Node2D;
pub use crate::__unsafe_inherits_transitive_Node3D as unsafe_inherits_transitive_Node3D;
pub use crate::__unsafe_inherits_transitive_Object as unsafe_inherits_transitive_Object;
pub use crate::__unsafe_inherits_transitive_RefCounted as unsafe_inherits_transitive_RefCounted;
pub use crate::__unsafe_inherits_transitive_Resource as unsafe_inherits_transitive_Resource;
