//! Registers `Player` as the engine does (its `#[verev_api]` blocks pushed their
//! registrations before `main`), then calls its methods through their registered wrappers,
//! with and without a script that overrides its script-overridable methods.

#[macro_use]
extern crate quorvel_macros;

mod player;

use quorvel::builtin::{GString, Variant};
use quorvel::obj::UserClass;
use quorvel::private::{attach_script_method, create, PluginItem, __VEREV_PLUGIN_REGISTRY};
use quorvel::register::private::constant::{ConstantKind, IntegerConstant, REGISTERED_CONSTANTS};
use quorvel::register::private::method::REGISTERED_METHODS;
use quorvel::register::CONFIGURED_RPCS;
use quorvel::sys;
use quorvel::sys::interface::REGISTERED_SIGNALS;

use player::{Player, __quorvel_Player_Funcs};

/// A variant call of a method of `Player`, as the engine makes it from a script.
fn varcall(name: &str, instance: sys::GDExtensionClassInstancePtr, args: &[Variant]) -> Variant {
    suite_support::varcall("Player", name, instance, args)
}

/// `items` with the primary block's registrations first: the two blocks push theirs before
/// `main` in the order in which the linker lays out their pre-main functions.
fn primary_first<T>(mut items: Vec<T>, primary_start: impl Fn(&T) -> bool) -> Vec<T> {
    let start = items.iter().position(primary_start).expect("the primary block registered nothing");
    items.rotate_left(start);
    items
}

fn script_language(args: &[Variant]) -> Variant {
    Variant::String(GString::from(format!("script language {args:?}")))
}

fn script_clash(args: &[Variant]) -> Variant {
    println!("  script clash {args:?}");
    Variant::Int(42)
}

fn script_speak(_: &[Variant]) -> Variant {
    Variant::String(GString::from("script speaks"))
}

fn script_wave(args: &[Variant]) -> Variant {
    println!("  script wave {args:?}");
    Variant::Int(-1)
}

fn main() {
    std::panic::set_hook(Box::new(|_| {}));

    let plugins = __VEREV_PLUGIN_REGISTRY.lock().unwrap();
    let inherent: Vec<_> = plugins
        .iter()
        .filter_map(|p| match &p.item {
            PluginItem::InherentImpl(i) => Some((p.class_name, i)),
            #[allow(unreachable_patterns)]
            _ => None,
        })
        .collect();
    println!("inherent impl plugins: {}", inherent.len());
    let (class, api) = inherent[0];
    println!("  class {}", class.rsplit("::").next().unwrap());

    println!("register methods:");
    (api.register_methods_fn)();
    let methods = primary_first(REGISTERED_METHODS.lock().unwrap().clone(), |m| m.method_name == "jump".into());
    for m in &methods {
        println!("  method {}::{} {:?} {:?}", m.class_name, m.method_name, m.flags, m.param_names);
    }
    for s in REGISTERED_SIGNALS.lock().unwrap().iter() {
        println!("  signal {}::{}({})", s.class_name, s.signal_name, s.params.join(", "));
    }

    println!("register constants:");
    (api.register_constants_fn)();
    let constants = primary_first(REGISTERED_CONSTANTS.lock().unwrap().clone(), |c| {
        c.kind == ConstantKind::Integer(IntegerConstant::new("MAX_HEALTH", 100))
    });
    for c in &constants {
        let ConstantKind::Integer(k) = &c.kind;
        println!("  constant {}::{} = {}", c.class_name, k.name, k.value);
    }

    println!("funcs collection:");
    for (rust, engine) in [
        ("jump", __quorvel_Player_Funcs::jump),
        ("hop", __quorvel_Player_Funcs::hop),
        ("language", __quorvel_Player_Funcs::language),
        ("talk", __quorvel_Player_Funcs::talk),
        ("sync_jump", __quorvel_Player_Funcs::sync_jump),
        ("heal", __quorvel_Player_Funcs::heal),
        ("mood", __quorvel_Player_Funcs::mood),
    ] {
        println!("  {rust} -> {engine}");
    }

    drop(plugins);
    let mut player = create::<Player>();
    let this = player.instance_ptr();
    let object = player.obj_sys();

    println!("before ready:");
    player.bind_mut().__before_ready();
    for r in CONFIGURED_RPCS.lock().unwrap().iter() {
        println!("  rpc {} on the player: {} {:?}", r.method_name, r.node == object as usize, r.config);
    }

    println!("calls without a script:");
    println!("  jump(2.5) = {:?}", varcall("jump", this, &[Variant::Float(2.5)]));
    println!("  health() = {:?}", varcall("health", this, &[]));
    println!("  add(40, 2) = {:?}", varcall("add", std::ptr::null_mut(), &[Variant::Int(40), Variant::Int(2)]));
    println!("  poke(10) = {:?}", varcall("poke", this, &[Variant::Int(10)]));
    println!("  leap() = {:?}", varcall("leap", this, &[]));
    println!("  heal(5) = {:?}", varcall("heal", this, &[Variant::Int(5)]));
    println!("  _language(3) = {:?}", varcall("_language", this, &[Variant::Int(3)]));
    let clash_args = [Variant::Int(1), Variant::Int(2), Variant::Int(3), Variant::Bool(true), Variant::Int(4)];
    println!("  _clash(1, 2, 3, true, 4) = {:?}", varcall("_clash", this, &clash_args));
    println!("  _greet(\"you\") = {:?}", varcall("_greet", this, &[Variant::String(GString::from("you"))]));
    println!("  speak() = {:?}", varcall("speak", this, &[]));
    println!("  _mood() = {:?}", varcall("_mood", this, &[]));
    println!("  _wave(4) = {:?}", varcall("_wave", this, &[Variant::Int(4)]));
    println!("  language(1) from Rust = {:?}", player.bind().language(1));

    attach_script_method(object, "_language", script_language);
    attach_script_method(object, "_clash", script_clash);
    attach_script_method(object, "speak", script_speak);
    attach_script_method(object, "_wave", script_wave);
    println!("calls with a script:");
    println!("  _language(3) = {:?}", varcall("_language", this, &[Variant::Int(3)]));
    println!("  _clash(1, 2, 3, true, 4) = {:?}", varcall("_clash", this, &clash_args));
    println!("  speak() = {:?}", varcall("speak", this, &[]));
    println!("  _greet(\"you\") = {:?}", varcall("_greet", this, &[Variant::String(GString::from("you"))]));
    println!("  _wave(4) = {:?}", varcall("_wave", this, &[Variant::Int(4)]));
    println!("  language(1) from Rust = {:?}", player.bind().language(1));
}
