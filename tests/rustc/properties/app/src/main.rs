//! Registers the properties of `Ship` through its class registration and lists what the engine got: each property with its
//! accessors, hint and usage, and each generated accessor's method; then calls accessors
//! directly and through the registered wrappers.

#[macro_use]
extern crate quorvel_macros;

mod ship;

use std::ffi::c_void;

use quorvel::builtin::Variant;
use quorvel::private::{registered_classes, InstanceStorage};
use quorvel::register::private::method::{registered_method, REGISTERED_METHODS};
use quorvel::register::private::REGISTERED_PROPERTIES;
use quorvel::sys;

use ship::Ship;

/// A variant call of a registered method of `Ship`.
fn varcall(name: &str, instance: sys::GDExtensionClassInstancePtr, args: &[Variant]) -> Variant {
    let method = registered_method("Ship", name).unwrap_or_else(|| panic!("{name} is not registered"));
    let arg_ptrs: Vec<sys::GDExtensionConstVariantPtr> =
        args.iter().map(|a| a as *const Variant as *const c_void).collect();
    let mut ret = Variant::Nil;
    let mut err = sys::GDExtensionCallError::default();
    unsafe {
        method.varcall.unwrap()(
            std::ptr::null_mut(),
            instance,
            arg_ptrs.as_ptr(),
            args.len() as sys::GDExtensionInt,
            &mut ret as *mut Variant as sys::GDExtensionVariantPtr,
            &mut err,
        );
    }
    if err.error != sys::GDEXTENSION_CALL_OK {
        println!("  error {} argument {} expected {}", err.error, err.argument, err.expected);
    }
    ret
}

fn main() {
    // The engine registers the properties through the class's registration.
    let register = registered_classes(|_, s| s.register_exports);
    assert_eq!(register.len(), 1, "one class registered");
    register[0]();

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
    println!("accessors:");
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
    for (field, value) in [("storage", 10), ("instance", 20), ("instance_ptr", 30)] {
        varcall(&format!("set_{field}"), this, &[Variant::Int(value)]);
        let got = varcall(&format!("get_{field}"), this, &[]);
        println!("  set_{field}({value}); get_{field}() = {got:?}");
    }
    varcall("set_target", this, &[Variant::Int(-7)]);
    println!("  set_target(-7); target = {}", quorvel::private::Storage::get(&storage).target);
}
