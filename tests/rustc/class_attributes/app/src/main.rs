//! The classes of tests/expand/class_field_hints, whose fields the derive reads from their
//! attributes as much as from their types. The run builds each object as the engine would,
//! fills its on-ready fields as the engine's `_ready` would and prints what the fields hold.

#[macro_use]
extern crate quorvel_macros;

#[path = "../../../../expand/class_field_hints/input.rs"]
mod class_field_hints;

use class_field_hints::{Aliased, Qualified};
use quorvel::classes::Node;
use quorvel::obj::{Gd, UserClass, WithBaseField};

fn main() {
    let mut aliased = quorvel::private::create::<Aliased>();
    {
        let a = aliased.bind();
        println!("Aliased: level {}, legacy {}, plain {}", a.level, a.legacy, a.plain);
        println!("Aliased: count ready {}, manual ready {}", a.count.is_ready(), a.manual.is_ready());
        println!("Aliased: base field is the object: {}", a.to_gd().same_object(&aliased));
    }
    aliased.bind_mut().__before_ready();
    {
        let a = aliased.bind();
        println!("Aliased ready: count {}, manual ready {}", *a.count, a.manual.is_ready());
    }

    let mut qualified = quorvel::private::create::<Qualified>();
    let child = Gd::<Node>::new_alloc();
    let grandchild = Gd::<Node>::new_alloc();
    child.add_child("Grandchild", &grandchild);
    qualified.bind().base().add_child("Child", &child);
    qualified.bind_mut().__before_ready();
    {
        let q = qualified.bind();
        println!(
            "Qualified ready: grandchild {:?}, the added node: {}",
            q.grandchild.name(),
            q.grandchild.same_object(&grandchild)
        );
    }
}
