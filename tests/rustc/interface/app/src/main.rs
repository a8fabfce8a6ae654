//! Drives the classes as the engine does: finds each class's interface registration,
//! creates objects through the registered constructor, asks the dispatcher for engine
//! virtuals by name and calls them, and calls the special methods' entry points.

#[macro_use]
extern crate quorvel_macros;

mod journal;
mod monster;
mod others;

use std::ffi::c_void;

use quorvel::builtin::{GString, Variant};
use quorvel::classes::NodeNotification;
use quorvel::meta::PropertyInfo;
use quorvel::private::{registered_itrait_impl, ITraitImpl, InstanceStorage, Storage};
use quorvel::sys;

use monster::Monster;
use others::{Marker, Tally};

fn itrait_impl(class_name: &str) -> ITraitImpl {
    registered_itrait_impl(class_name).unwrap_or_else(|| panic!("{class_name} has no interface block"))
}

/// A call of an engine virtual through its callback, with arguments of the exact types.
fn virtual_call<R: Default>(
    callback: sys::GDExtensionClassCallVirtual,
    instance: sys::GDExtensionClassInstancePtr,
    args: &[&dyn std::any::Any],
) -> R {
    let ptrs: Vec<sys::GDExtensionConstTypePtr> =
        args.iter().map(|a| *a as *const dyn std::any::Any as *const c_void).collect();
    let mut ret = R::default();
    unsafe {
        callback.expect("an overridden virtual")(instance, ptrs.as_ptr(), &mut ret as *mut R as sys::GDExtensionTypePtr);
    }
    ret
}

fn print_journal() {
    for line in journal::take() {
        println!("    | {line}");
    }
}

fn state<T>(instance: sys::GDExtensionClassInstancePtr) -> std::cell::Ref<'static, T> {
    unsafe { quorvel::private::as_storage::<T>(instance) }.get()
}

fn dispatcher(api: &ITraitImpl, names: &[&str]) {
    for name in names {
        let answer = if api.get_virtual(name).is_some() { "callback" } else { "none" };
        println!("  {name}: {answer}");
    }
}

fn main() {
    println!("Monster:");
    let api = itrait_impl("Monster");
    println!("  modifiers: {:?}", api.modifiers);
    println!("  register_class: {:?}", api.register_class());
    let this = api.create().expect("Monster has init");
    print_journal();
    dispatcher(&api, &["_ready", "_process", "_input", "_init", "_enter_tree", "ready", "_to_string", "_on_notification", "_get_property"]);

    println!("  engine calls _ready:");
    virtual_call::<()>(api.get_virtual("_ready"), this, &[]);
    print_journal();
    virtual_call::<()>(api.get_virtual("_process"), this, &[&0.5f64]);
    println!("  _process(0.5): hp {}", state::<Monster>(this).hp);
    let roared: bool = virtual_call(api.get_virtual("_input"), this, &[&GString::from("roar")]);
    println!("  _input(\"roar\") = {roared}, mood {}", state::<Monster>(this).mood);

    unsafe {
        println!("  to_string: {:?}", api.to_string(this));
        let handled = api.notification(this, NodeNotification::READY);
        api.notification(this, NodeNotification::PROCESS);
        println!("  notifications handled {handled}, seen {:?}", state::<Monster>(this).seen);
        println!("  get hp: {:?}, get mood: {:?}", api.get_property(this, "hp"), api.get_property(this, "mood"));
        println!("  set hp = 42: {}, set hp = \"x\": {}", api.set_property(this, "hp", Variant::Int(42)), api.set_property(this, "hp", Variant::String(GString::from("x"))));
        println!("  get hp: {:?}", api.get_property(this, "hp"));
        let names: Vec<String> = api.get_property_list(this).iter().map(|p| p.property_name.to_string()).collect();
        println!("  property list: {names:?}");
        println!("  revert hp: {:?}, revert mood: {:?}", api.property_get_revert(this, "hp"), api.property_get_revert(this, "mood"));
        let mut mood = PropertyInfo::new("mood");
        api.validate_property(this, &mut mood);
        let mut hp = PropertyInfo::new("hp");
        api.validate_property(this, &mut hp);
        println!("  validated usage: mood {}, hp {}", mood.usage.ord(), hp.usage.ord());
    }

    println!("Marker:");
    let api = itrait_impl("Marker");
    println!("  modifiers: {:?}", api.modifiers);
    println!("  create: {:?}", api.create().map(|_| "object"));
    dispatcher(&api, &["_ready", "_process"]);
    let marker = InstanceStorage::new(Marker { hooked: 0 });
    println!("  engine calls _ready twice:");
    virtual_call::<()>(api.get_virtual("_ready"), marker.instance_ptr(), &[]);
    virtual_call::<()>(api.get_virtual("_ready"), marker.instance_ptr(), &[]);
    print_journal();
    println!("  hooked {}", marker.get().hooked);

    println!("Tally:");
    let api = itrait_impl("Tally");
    println!("  modifiers: {:?}", api.modifiers);
    let this = api.create().expect("Tally has init");
    println!("  count {}", state::<Tally>(this).count);
    dispatcher(&api, &["_ready"]);
    unsafe {
        println!("  to_string: {:?}", api.to_string(this));
    }
    print_journal();
}
