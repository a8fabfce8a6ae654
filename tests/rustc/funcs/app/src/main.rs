//! Registers the methods of `Player` through the generated registration blocks, then calls
//! each through its variant-call and pointer-call wrappers, and the engine virtuals through
//! their callbacks, printing what arrives and what comes back.

mod classes;
mod hygiene;
mod registrations;

use quorvel::builtin::{GString, Variant};
use quorvel::meta::last_ptrcall_type;
use quorvel::private::InstanceStorage;
use quorvel::register::private::method::REGISTERED_METHODS;
use quorvel::sys;

use classes::Player;
use suite_support::virtual_call;

/// A variant call of a method of `Player`, as the engine makes it from a script.
fn varcall(name: &str, instance: sys::GDExtensionClassInstancePtr, args: &[Variant]) -> Variant {
    suite_support::varcall("Player", name, instance, args)
}

/// A pointer call of a method of `Player` with arguments of the exact types.
fn ptrcall<R: Default>(name: &str, instance: sys::GDExtensionClassInstancePtr, args: &[&dyn std::any::Any]) -> R {
    suite_support::ptrcall("Player", name, instance, args)
}

fn main() {
    // The engine's panic messages go to standard error; the run's record is standard output.
    std::panic::set_hook(Box::new(|_| {}));

    registrations::register_player_methods();
    println!("registered:");
    for m in REGISTERED_METHODS.lock().unwrap().iter() {
        println!("  {}::{} {:?} {:?}", m.class_name, m.method_name, m.flags, m.param_names);
    }

    let player = InstanceStorage::new(Player { hp: 100, ..Player::default() });
    let this = player.instance_ptr();
    let none = std::ptr::null_mut();

    println!("variant calls:");
    println!("  jump(2.5) = {:?}", varcall("jump", this, &[Variant::Float(2.5)]));
    println!("  jump(0.5) = {:?}", varcall("jump", this, &[Variant::Float(0.5)]));
    println!("  ping() = {:?}", varcall("ping", this, &[]));
    let prefix = Variant::String(GString::from("hero"));
    println!("  describe(\"hero\") = {:?}", varcall("describe", this, &[prefix]));
    println!("  hurt(1, 5) = {:?}", varcall("hurt", this, &[Variant::Int(1), Variant::Int(5)]));
    println!("  add(40, 2) = {:?}", varcall("add", none, &[Variant::Int(40), Variant::Int(2)]));
    println!("  act(3) = {:?}", varcall("act", this, &[Variant::Int(3)]));
    println!("  leap() = {:?}", varcall("leap", this, &[]));
    println!("  _on_hit() = {:?}", varcall("_on_hit", this, &[]));
    println!("  debug_only() = {:?}", varcall("debug_only", this, &[]));
    println!("  boom() = {:?}", varcall("boom", this, &[]));
    println!("  jump() = {:?}", varcall("jump", this, &[]));
    println!("  jump(true) = {:?}", varcall("jump", this, &[Variant::Bool(true)]));
    println!("  jumps so far: {}", player_state(&player).jumps);

    println!("pointer calls:");
    println!("  jump(3.0) = {:?}", ptrcall::<bool>("jump", this, &[&3.0f64]));
    println!("  ping() = {:?}", ptrcall::<()>("ping", this, &[]));
    let prefix = GString::from("villain");
    println!("  describe(\"villain\") = {:?}", ptrcall::<GString>("describe", this, &[&prefix]));
    println!("  hurt(0, 0) = {:?}", ptrcall::<i64>("hurt", this, &[&0i64, &0i64]));
    println!("  add(-1, 1) = {:?}", ptrcall::<i64>("add", none, &[&-1i64, &1i64]));
    println!("  act(2) = {:?}", ptrcall::<i32>("act", this, &[&2i32]));
    println!("  leap() = {:?}", ptrcall::<i64>("leap", this, &[]));
    println!("  boom() = {:?}", ptrcall::<i64>("boom", this, &[]));
    println!("  call type: {:?}", last_ptrcall_type());

    println!("virtual calls:");
    virtual_call::<()>(registrations::player_ready_callback(), this, &[]);
    println!("  ready: hook {} ready {}", player_state(&player).hook_calls, player_state(&player).ready_calls);
    println!("  call type: {:?}", last_ptrcall_type());
    virtual_call::<()>(registrations::player_generated_ready_callback(), this, &[]);
    println!("  generated ready: hook {} ready {}", player_state(&player).hook_calls, player_state(&player).ready_calls);
    virtual_call::<()>(registrations::player_process_callback(), this, &[&0.25f64]);
    virtual_call::<()>(registrations::player_process_callback(), this, &[&0.5f64]);
    println!("  process: delta {}", player_state(&player).delta);
    let label: GString = virtual_call(registrations::player_label_callback(), this, &[]);
    println!("  label() = {label:?}");

    hygiene::run();
}

fn player_state(player: &InstanceStorage<Player>) -> std::cell::Ref<'_, Player> {
    quorvel::private::Storage::get(player)
}
