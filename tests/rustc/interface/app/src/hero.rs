//! A complete class: the derive with properties and an on-ready field, a primary and a
//! secondary inherent block, and an interface block with `init`, `ready`, `to_string`,
//! `on_notification` and an overridden engine virtual.

use quorvel::builtin::GString;
use quorvel::classes::{Node, NodeNotification};
use quorvel::obj::{Base, OnReady};

use crate::journal::note;

#[derive(VerevClass)]
#[class(base = Node)]
pub struct Hero {
    #[var]
    pub speed: f64,
    #[export]
    pub level: i32,
    pub greeting: OnReady<GString>,
    pub steps: u32,
    base: Base<Node>,
}

#[verev_api]
impl Hero {
    #[func]
    fn walk(&mut self, steps: u32) -> u32 {
        self.steps += steps;
        self.steps
    }

    #[signal]
    fn arrived(steps: u32);

    #[constant]
    const MAX_LEVEL: i32 = 99;
}

#[verev_api(secondary)]
impl Hero {
    #[func]
    fn greet(&self) -> GString {
        GString::from(format!("{} (level {})", *self.greeting, self.level))
    }
}

// The trait named by its path.
#[verev_api]
impl quorvel::classes::INode for Hero {
    fn init(base: Base<Node>) -> Self {
        note("Hero: init");
        Hero {
            speed: 1.5,
            level: 1,
            greeting: OnReady::new(|| {
                note("Hero: on-ready field filled");
                GString::from("hello")
            }),
            steps: 0,
            base,
        }
    }

    fn ready(&mut self) {
        note(format!("Hero: ready, greeting {:?}", *self.greeting));
    }

    fn to_string(&self) -> GString {
        GString::from(format!("Hero({} steps)", self.steps))
    }

    fn on_notification(&mut self, what: NodeNotification) {
        note(format!("Hero: notification {}", what.what));
    }

    fn process(&mut self, delta: f64) {
        self.steps += (delta * self.speed * 10.0) as u32;
    }
}
