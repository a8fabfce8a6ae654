//! Registers the properties of `Ship` through its class registration and the user's getter
//! through its `#[verev_api]` block, and lists what the engine got: each property with its
//! accessors, hint and usage, and each method; then calls accessors directly and through the
//! registered wrappers.

#[macro_use]
extern crate quorvel_macros;

mod ship;

use quorvel::builtin::Variant;
use quorvel::private::{registered_classes, InstanceStorage, PluginItem, __VEREV_PLUGIN_REGISTRY};
use quorvel::register::private::method::REGISTERED_METHODS;
use quorvel::register::private::REGISTERED_PROPERTIES;
use quorvel::sys;

use ship::Ship;

/// A variant call of a method of `Ship`, as the engine makes it from a script.
fn varcall(name: &str, instance: sys::GDExtensionClassInstancePtr, args: &[Variant]) -> Variant {
    suite_support::varcall("Ship", name, instance, args)
}

fn main() {
    // The engine registers the properties through the class's registration, and the methods
    // of its `#[verev_api]` block through that block's.
    let register = registered_classes(|_, s| s.register_exports);
    assert_eq!(register.len(), 1, "one class registered");
    register[0]();
    let methods: Vec<fn()> = __VEREV_PLUGIN_REGISTRY
        .lock()
        .unwrap()
        .iter()
        .filter_map(|p| match &p.item {
            PluginItem::InherentImpl(i) => Some(i.register_methods_fn),
            #[allow(unreachable_patterns)]
            _ => None,
        })
        .collect();
    assert_eq!(methods.len(), 1, "one inherent impl registered");
    methods[0]();

    println!("properties:");
    for p in REGISTERED_PROPERTIES.lock().unwrap().iter() {
        let kind = if p.exported { "export" } else { "var" };
        println!(
            "  {}::{} {kind} get={:?} set={:?} hint={} {:?} usage={:?}",
            p.class_name,
            p.name,
            p.getter,
            p.setter,
            p.hint.ord(),
            p.hint_string,
            p.usage
        );
    }
    println!("methods:");
    for m in REGISTERED_METHODS.lock().unwrap().iter() {
        println!("  {}::{} {:?} {:?}", m.class_name, m.method_name, m.flags, m.param_names);
    }

    println!("direct calls:");
    let mut ship = Ship::default();
    ship.set_speed(2.5);
    println!("  get_speed() = {}", ship.get_speed());
    println!("  get_ammo() = {}", ship.get_ammo());
    ship.set_fuel(0.25);
    println!("  current_fuel() = {}", ship.current_fuel());
    ship.set__stamina(8.0);
    println!("  _stamina = {}", ship._stamina);

    println!("registered calls:");
    let storage = InstanceStorage::new(Ship::default());
    let this = storage.instance_ptr();
    let fields = [
        ("storage", 10),
        ("instance", 20),
        ("instance_ptr", 30),
        ("params", 40),
        ("_storage", 50),
        ("_instance", 60),
        ("_instance_ptr", 70),
        ("type", 80),
    ];
    for (field, value) in fields {
        varcall(&format!("set_{field}"), this, &[Variant::Int(value)]);
        let got = varcall(&format!("get_{field}"), this, &[]);
        println!("  set_{field}({value}); get_{field}() = {got:?}");
    }
    let parts = [Variant::Float(0.125), Variant::Float(0.25), Variant::Float(0.5)];
    varcall("refuel", this, &parts);
    println!("  refuel(0.125, 0.25, 0.5); fuel_percent() = {:?}", varcall("fuel_percent", this, &[]));
    varcall("set_target", this, &[Variant::Int(-7)]);
    println!("  set_target(-7); target = {}", quorvel::private::Storage::get(&storage).target);
}
