//! A node class whose interface block writes `init`, `ready`, special methods and engine
//! virtuals.

use quorvel::builder::VerevBuilder;
use quorvel::builtin::{GString, StringName, Variant};
use quorvel::classes::{INode, Node, NodeNotification};
use quorvel::meta::PropertyInfo;
use quorvel::obj::Base;

use crate::journal::note;

#[derive(VerevClass)]
#[class(base = Node)]
pub struct Monster {
    pub hp: i64,
    pub mood: GString,
    pub seen: Vec<i32>,
    base: Base<Node>,
}

#[verev_api]
impl INode for Monster {
    fn init(base: Base<Node>) -> Self {
        note(format!("Monster: init on a {:?}", base.to_gd().class_name()));
        Monster { hp: 100, mood: GString::from("calm"), seen: Vec::new(), base }
    }

    fn ready(&mut self) {
        note(format!("Monster: ready as {:?}", self.base.to_gd().class_name()));
    }

    #[cfg(debug_assertions)]
    fn to_string(&self) -> GString {
        GString::from(format!("Monster({} hp, {})", self.hp, self.mood))
    }

    #[cfg(not(debug_assertions))]
    fn to_string(&self) -> GString {
        GString::from("Monster (release build)")
    }

    fn on_notification(&mut self, what: NodeNotification) {
        self.seen.push(what.what);
    }

    fn process(&mut self, delta: f64) {
        self.hp -= (delta * 10.0) as i64;
    }

    fn input(&mut self, event: GString) -> bool {
        if event == GString::from("roar") {
            self.mood = GString::from("angry");
            true
        } else {
            false
        }
    }

    fn get_configuration_warning(&self) -> GString {
        GString::from(if self.hp < 50 { "hurt" } else { "" })
    }

    // The engine calls it as `_init`.
    fn init_ext(&mut self) {
        note("Monster: init_ext");
    }

    // Configured out: the engine is never told of it.
    #[cfg(any())]
    fn enter_tree(&mut self) {}

    fn register_class(builder: &mut VerevBuilder<Self>) {
        builder.note("Monster: registered by hand");
    }

    fn get_property(&self, property: StringName) -> Option<Variant> {
        (property == StringName::from("hp")).then(|| Variant::Int(self.hp))
    }

    fn set_property(&mut self, property: StringName, value: Variant) -> bool {
        match (property.to_string().as_str(), value) {
            ("hp", Variant::Int(hp)) => {
                self.hp = hp;
                true
            }
            _ => false,
        }
    }

    fn get_property_list(&mut self) -> Vec<PropertyInfo> {
        vec![crate::property("hp", "int"), crate::property("mood", "String")]
    }

    fn property_get_revert(&self, property: StringName) -> Option<Variant> {
        (property == StringName::from("hp")).then_some(Variant::Int(100))
    }

    fn validate_property(&self, property: &mut PropertyInfo) {
        if property.property_name == StringName::from("mood") {
            property.type_name = StringName::from("hidden String");
        }
    }
}
