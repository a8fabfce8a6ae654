//! Classes whose fields the derive reads from their attributes as much as from their types:
//! base and on-ready fields behind type aliases (`#[hint]`), a qualified base type, initial
//! values (`val`, the deprecated `default`, `node`), a `#[base]` without effect, and a user
//! function named `base` in an initial value, which the constructor's own `base` parameter
//! must not shadow. The run builds each object as the engine would, fills its on-ready fields
//! as the engine's `_ready` would and prints what each field holds.
#![allow(dead_code)]

#[macro_use]
extern crate quorvel_macros;

use quorvel::classes::Node;
use quorvel::obj::{Base, Gd, OnReady, UserClass, WithBaseField};

type Super<T> = Base<T>;
type Later<T> = OnReady<T>;

// The user's own `base`, called in an initial value.
fn base() -> i32 {
    42
}

#[derive(VerevClass)]
#[class(init, base = Node)]
struct Aliased {
    #[hint(base)]
    node: Super<Node>,
    #[hint(onready)]
    #[init(val = Later::new(|| 5))]
    count: Later<i32>,
    #[hint(no_onready)]
    #[init(val = OnReady::manual())]
    manual: OnReady<i32>,
    #[init(val = base())]
    level: i32,
    #[init(default = 7)]
    legacy: i32,
    #[base]
    plain: i32,
}

#[derive(VerevClass)]
#[class(init, base = Node)]
struct Qualified {
    #[init(node = "Child/Grandchild")]
    grandchild: OnReady<Gd<Node>>,
    own: quorvel::obj::Base<Node>,
}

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
