//! The sample class and its engine interface.

use quorvel::builtin::GString;
use quorvel::obj::{Gd, VerevClass};

#[derive(Default)]
pub struct Player {
    pub hp: i64,
    pub jumps: u32,
    pub hook_calls: u32,
    pub ready_calls: u32,
    pub delta: f64,
}

// Written by hand: the class derive is not what this suite checks.
impl VerevClass for Player {
    type Base = quorvel::classes::Node;
    fn class_name() -> quorvel::meta::ClassName {
        static NAME: std::sync::OnceLock<quorvel::meta::ClassName> = std::sync::OnceLock::new();
        *NAME.get_or_init(|| quorvel::meta::ClassName::alloc_next_ascii(c"Player"))
    }
}

impl Player {
    pub fn jump(&mut self, height: f64) -> bool {
        self.jumps += 1;
        height > 1.0
    }

    pub fn ping(&self) {
        println!("ping: hp {}", self.hp);
    }

    pub fn describe(&self, prefix: GString) -> GString {
        GString::from(format!("{prefix} with {} hp", self.hp))
    }

    pub fn hurt(&mut self, _: i64, _bonus: i64) -> i64 {
        self.hp -= 10 + _bonus;
        self.hp
    }

    pub fn add(a: i64, b: i64) -> i64 {
        a + b
    }

    pub fn act(this: Gd<Self>, n: i32) -> i32 {
        this.bind().hp as i32 * n
    }

    pub fn hop(&mut self) -> i64 {
        self.jumps += 2;
        self.jumps as i64
    }

    pub fn on_hit(&self) -> i64 {
        -self.hp
    }

    #[cfg(debug_assertions)]
    #[doc = "Only in debug builds."]
    pub fn debug_only(&self) -> bool {
        true
    }

    pub fn boom(&self) -> i64 {
        panic!("boom at {} hp", self.hp)
    }

    pub fn __before_ready(&mut self) {
        self.hook_calls += 1;
    }
}

pub trait INode {
    fn ready(&mut self);
    fn process(&mut self, delta: f64);
    fn label(&self) -> GString;
}

impl INode for Player {
    fn ready(&mut self) {
        self.ready_calls += 1;
    }

    fn process(&mut self, delta: f64) {
        self.delta += delta;
    }

    fn label(&self) -> GString {
        GString::from(format!("Player({})", self.hp))
    }
}
