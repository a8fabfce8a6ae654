//! Drives the classes as the engine does: loads each class from its registrations, creates
//! objects through the registered constructor, asks the dispatcher for engine virtuals by
//! name and calls them, and calls the special methods' entry points and the registered
//! methods.

#[macro_use]
extern crate quorvel_macros;

mod hero;
mod journal;
mod monster;
mod others;

use quorvel::builtin::{GString, Variant};
use quorvel::classes::NodeNotification;
use quorvel::meta::PropertyInfo;
use quorvel::builtin::StringName;
use quorvel::private::{load_class, LoadedClass, Storage};
use quorvel::register::private::constant::{ConstantKind, REGISTERED_CONSTANTS};
use quorvel::register::private::method::REGISTERED_METHODS;
use quorvel::register::private::REGISTERED_PROPERTIES;
use quorvel::sys;

use hero::Hero;
use monster::Monster;
use others::{Marker, Tally};
use suite_support::{ptrcall, virtual_call};

/// A property as an interface block lists it.
pub fn property(name: &str, type_name: &str) -> PropertyInfo {
    PropertyInfo { property_name: StringName::from(name), type_name: StringName::from(type_name) }
}

fn print_journal() {
    for line in journal::take() {
        println!("    | {line}");
    }
}

fn state<T>(instance: sys::GDExtensionClassInstancePtr) -> std::cell::Ref<'static, T> {
    unsafe { quorvel::private::as_storage::<T>(instance) }.get()
}

fn dispatcher(class: &LoadedClass, names: &[&str]) {
    for name in names {
        let answer = if class.get_virtual(name).is_some() { "callback" } else { "none" };
        println!("  {name}: {answer}");
    }
}

fn modifiers(class: &LoadedClass) {
    println!("  class modifiers: {:?}", class.class_modifiers);
    println!("  interface modifiers: {:?}", class.interface.as_ref().map(|i| i.modifiers.clone()));
}

fn hero() {
    println!("Hero:");
    let class = load_class("Hero");
    modifiers(&class);
    println!("  inherent blocks: {}", if class.has_inherent_impl { "registered" } else { "none" });
    // The blocks register in the order in which their pre-main code runs: sorted here.
    let mut methods: Vec<String> = REGISTERED_METHODS
        .lock()
        .unwrap()
        .iter()
        .filter(|m| m.class_name == "Hero")
        .map(|m| m.method_name.to_string())
        .collect();
    methods.sort();
    println!("  methods: {methods:?}");
    let properties: Vec<&str> = REGISTERED_PROPERTIES
        .lock()
        .unwrap()
        .iter()
        .filter(|p| p.class_name == "Hero")
        .map(|p| p.name)
        .collect();
    println!("  properties: {properties:?}");
    for s in sys::interface::REGISTERED_SIGNALS.lock().unwrap().iter() {
        println!("  signal: {}::{}{:?}", s.class_name, s.signal_name, s.params);
    }
    for c in REGISTERED_CONSTANTS.lock().unwrap().iter() {
        let ConstantKind::Integer(constant) = &c.kind;
        println!("  constant: {}::{} = {}", c.class_name, constant.name, constant.value);
    }

    let this = class.create().expect("Hero has init");
    print_journal();
    dispatcher(&class, &["_ready", "_process", "_init", "_physics_process", "init", "_to_string"]);
    println!("  engine calls _ready:");
    virtual_call::<()>(class.get_virtual("_ready"), this, &[]);
    print_journal();
    virtual_call::<()>(class.get_virtual("_process"), this, &[&1.0f64]);
    println!("  _process(1.0): steps {}", state::<Hero>(this).steps);
    println!("  walk(5) = {}", ptrcall::<u32>("Hero", "walk", this, &[&5u32]));
    println!("  greet() = {:?}", ptrcall::<GString>("Hero", "greet", this, &[]));
    println!("  get_speed() = {}", ptrcall::<f64>("Hero", "get_speed", this, &[]));
    let interface = class.interface.as_ref().unwrap();
    unsafe {
        println!("  to_string: {:?}", interface.to_string(this));
        interface.notification(this, NodeNotification::PROCESS);
    }
    print_journal();
}

fn monster() {
    println!("Monster:");
    let class = load_class("Monster");
    modifiers(&class);
    println!("  register_class: {:?}", class.registered_by_hand);
    let this = class.create().expect("Monster has init");
    print_journal();
    dispatcher(
        &class,
        &[
            "_ready",
            "_process",
            "_input",
            "_init",
            "_get_configuration_warning",
            "_enter_tree",
            "_init_ext",
            "ready",
            "_to_string",
            "_on_notification",
            "_get_property",
        ],
    );

    println!("  engine calls _ready:");
    virtual_call::<()>(class.get_virtual("_ready"), this, &[]);
    print_journal();
    virtual_call::<()>(class.get_virtual("_process"), this, &[&0.5f64]);
    println!("  _process(0.5): hp {}", state::<Monster>(this).hp);
    let roared: bool = virtual_call(class.get_virtual("_input"), this, &[&GString::from("roar")]);
    println!("  _input(\"roar\") = {roared}, mood {}", state::<Monster>(this).mood);
    virtual_call::<()>(class.get_virtual("_init"), this, &[]);
    print_journal();
    let warning: GString = virtual_call(class.get_virtual("_get_configuration_warning"), this, &[]);
    println!("  _get_configuration_warning() = {warning:?}");

    let api = class.interface.as_ref().unwrap();
    unsafe {
        println!("  to_string: {:?}", api.to_string(this));
        let handled = api.notification(this, NodeNotification::READY);
        api.notification(this, NodeNotification::PROCESS);
        println!("  notifications handled {handled}, seen {:?}", state::<Monster>(this).seen);
        println!("  get hp: {:?}, get mood: {:?}", api.get_property(this, "hp"), api.get_property(this, "mood"));
        println!(
            "  set hp = 42: {}, set hp = \"x\": {}",
            api.set_property(this, "hp", Variant::Int(42)),
            api.set_property(this, "hp", Variant::String(GString::from("x")))
        );
        println!("  get hp: {:?}", api.get_property(this, "hp"));
        let names: Vec<String> =
            api.get_property_list(this).iter().map(|p| p.property_name.to_string()).collect();
        println!("  property list: {names:?}");
        println!(
            "  revert hp: {:?}, revert mood: {:?}",
            api.property_get_revert(this, "hp"),
            api.property_get_revert(this, "mood")
        );
        let mut mood = property("mood", "String");
        api.validate_property(this, &mut mood);
        let mut hp = property("hp", "int");
        api.validate_property(this, &mut hp);
        println!("  validated types: mood {}, hp {}", mood.type_name, hp.type_name);
    }
}

fn marker() {
    println!("Marker:");
    let class = load_class("Marker");
    modifiers(&class);
    let this = class.create().expect("Marker has a generated constructor");
    dispatcher(&class, &["_ready", "_process"]);
    println!("  engine calls _ready:");
    virtual_call::<()>(class.get_virtual("_ready"), this, &[]);
    print_journal();
    println!("  size {}", *state::<Marker>(this).size);
}

fn tally() {
    println!("Tally:");
    let class = load_class("Tally");
    modifiers(&class);
    let this = class.create().expect("Tally has init");
    println!("  count {}", state::<Tally>(this).count);
    dispatcher(&class, &["_ready"]);
    let api = class.interface.as_ref().unwrap();
    unsafe {
        println!("  revert count: {:?}", api.property_get_revert(this, "count"));
    }
    print_journal();
}

fn raw() {
    println!("Raw:");
    let class = load_class("Raw");
    modifiers(&class);
    let this = class.create().expect("Raw has init");
    print_journal();
    dispatcher(&class, &["_ready", "_r#ready", "_r#init", "_init"]);
    println!("  engine calls _ready:");
    virtual_call::<()>(class.get_virtual("_ready"), this, &[]);
    print_journal();
}

fn main() {
    hero();
    monster();
    marker();
    tally();
    raw();
}
