//! Lists the registered classes with their engine names, base classes, memory kinds and
//! modifiers; makes instances through the registered constructors and shows their fields;
//! runs `_ready` through the default virtuals and shows the on-ready fields filled before it.

#[macro_use]
extern crate quorvel_macros;

mod classes;

use std::ptr;

use quorvel::classes::{Node, Node2D};
use quorvel::meta::ClassName;
use quorvel::obj::{Gd, VerevClass, WithBaseField};
use quorvel::private::{as_storage, registered_classes, Storage, Struct};
use quorvel::register::private::RPCS_REGISTERED;
use quorvel::sys;

use classes::{Dock, Player};

fn find(rust_name: &str) -> &'static Struct {
    // The registry lives as long as the program; a class is looked up once per use.
    let found = registered_classes(|_, s| (s.rust_type.ends_with(rust_name), s as *const Struct));
    let (_, s) = found.into_iter().find(|(hit, _)| *hit).expect("registered");
    unsafe { &*s }
}

fn ready(s: &Struct, instance: sys::GDExtensionClassInstancePtr) {
    let get_virtual = s.default_get_virtual.expect("default virtuals");
    assert!(get_virtual("_process").is_none());
    let callback = get_virtual("_ready").expect("a `_ready`");
    unsafe { callback(instance, ptr::null(), ptr::null_mut()) };
}

/// Which of the on-ready fields of `p` are filled.
fn readiness(p: &Player) -> String {
    format!(
        "sprite {}, lucky {}, manual {}, later {}",
        p.sprite.is_ready(),
        p.lucky.is_ready(),
        p.manual.is_ready(),
        p.later.is_ready()
    )
}

fn main() {
    println!("classes:");
    let mut lines = registered_classes(|plugin, s| {
        format!(
            "  {} as {:?}: base {}, memory {}, exportable {}, tool {}, modifiers {:?}",
            plugin.class_name.rsplit("::").next().unwrap(),
            (s.class_name)().to_string(),
            (s.base_class_name)(),
            s.memory,
            s.exportable,
            (s.config)().is_tool,
            s.modifiers
        )
    });
    lines.sort();
    for line in lines {
        println!("{line}");
    }
    let allocated = ClassName::allocated();
    let players = allocated.iter().filter(|n| *n == "Player").count();
    let again = Player::class_name();
    println!("class name allocated {players} time(s), again: {again}");
    assert_eq!(ClassName::allocated().len(), allocated.len());

    println!("Player, made through its registration:");
    let s = find("::Player");
    let instance = (s.create.expect("a generated constructor"))();
    let storage = unsafe { as_storage::<Player>(instance) };
    {
        let p = Storage::get(storage);
        println!("  hp {}, speed {}, title {}, origin {}", p.hp, p.speed, p.title, p.origin);
        println!("  ready before _ready: {}", readiness(&p));
        let gd = Storage::get_gd(storage);
        println!("  to_gd is the instance: {}", p.to_gd().same_object(&gd));
        println!("  base object of class {}", p.base().class_name());
        p.base().add_child("Sprite", &Gd::<Node2D>::new_alloc());
    }
    println!("  _ready:");
    ready(s, instance);
    {
        let p = Storage::get(storage);
        println!("  ready after _ready: {}", readiness(&p));
        println!("  sprite {:?}, lucky {}", *p.sprite, *p.lucky);
    }

    println!("Dock, made through its registration:");
    let s = find("::Dock");
    let instance = (s.create.expect("a generated constructor"))();
    let storage = unsafe { as_storage::<Dock>(instance) };
    let base: Gd<Node> = Storage::get(storage).base().upcast();
    base.add_child("Panel", &Gd::<Node>::new_alloc());
    ready(s, instance);
    println!("  panel {:?}", *Storage::get(storage).panel);

    println!("Legacy: count {}", Storage::get(unsafe {
        as_storage::<classes::Legacy>((find("::Legacy").create.unwrap())())
    }).count);
    println!("remote calls registered for: {:?}", RPCS_REGISTERED.lock().unwrap());
}
