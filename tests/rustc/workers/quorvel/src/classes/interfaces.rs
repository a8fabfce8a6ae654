//! The interface traits by which user classes override the virtuals of engine classes.

use crate::builder::VerevBuilder;
use crate::builtin::{GString, StringName, Variant};
use crate::classes::{Node, Node2D, Node3D, Object, RefCounted, Resource};
use crate::meta::PropertyInfo;
use crate::obj::{Base, VerevClass};

macro_rules! notification_type {
    ($($name:ident),*) => {$(
        /// An engine notification, by its number.
        #[derive(Clone, Copy, Debug, PartialEq, Eq)]
        pub struct $name {
            pub what: i32,
        }

        impl From<i32> for $name {
            fn from(what: i32) -> Self {
                Self { what }
            }
        }
    )*};
}

notification_type!(ObjectNotification, NodeNotification);

/// `Node` notification numbers.
impl NodeNotification {
    pub const READY: i32 = 13;
    pub const PROCESS: i32 = 17;
}

// Every interface trait offers the special methods, each with a default, and the engine
// virtuals of its class, which the engine calls only where a user class overrides them.
macro_rules! interface_trait {
    ($trait_name:ident for $class:ident, $notification:ty { $($virtuals:tt)* }) => {
        #[allow(unused_variables)]
        pub trait $trait_name: VerevClass + Sized {
            fn init(base: Base<$class>) -> Self {
                unimplemented!(concat!(stringify!($trait_name), "::init is not written"))
            }
            fn to_string(&self) -> GString {
                GString::new()
            }
            fn on_notification(&mut self, what: $notification) {}
            fn register_class(builder: &mut VerevBuilder<Self>) {}
            fn get_property(&self, property: StringName) -> Option<Variant> {
                None
            }
            fn set_property(&mut self, property: StringName, value: Variant) -> bool {
                false
            }
            fn get_property_list(&mut self) -> Vec<PropertyInfo> {
                Vec::new()
            }
            fn property_get_revert(&self, property: StringName) -> Option<Variant> {
                None
            }
            fn validate_property(&self, property: &mut PropertyInfo) {}
            $($virtuals)*
        }
    };
}

macro_rules! node_interfaces {
    ($($trait_name:ident for $class:ident),*) => {$(
        interface_trait!($trait_name for $class, NodeNotification {
            fn init_ext(&mut self) {}
            fn ready(&mut self) {}
            fn enter_tree(&mut self) {}
            fn process(&mut self, delta: f64) {}
            fn physics_process(&mut self, delta: f64) {}
            fn input(&mut self, event: GString) -> bool {
                false
            }
            fn get_configuration_warning(&self) -> GString {
                GString::new()
            }
        });
    )*};
}

interface_trait!(IObject for Object, ObjectNotification {});
interface_trait!(IRefCounted for RefCounted, ObjectNotification {});
interface_trait!(IResource for Resource, ObjectNotification {
    fn setup_local_to_scene(&mut self) {}
});
node_interfaces!(INode for Node, INode2D for Node2D, INode3D for Node3D);
