//! A small extension: one class with a property, a method and a signal.

use quorvel::prelude::*;

struct MyExtension;

#[gdextension]
unsafe impl ExtensionLibrary for MyExtension {}

/// The player character.
#[derive(VerevClass)]
#[class(base = Node2D, init)]
pub struct Player {
    #[var]
    speed: f64,
    #[export(range = (0.0, 100.0))]
    health: i32,
    base: Base<Node2D>,
}

#[verev_api]
impl Player {
    #[func]
    fn jump(&mut self, height: f32) -> bool {
        height > 0.0
    }

    #[signal]
    fn hit(damage: i32);
}

#[derive(VerevConvert, Var, Export, Clone, Copy, PartialEq, Debug)]
#[verev(via = i64)]
pub enum Planet {
    Earth,
    Mars = 4,
    Venus,
}

trait Health {
    fn hitpoints(&self) -> i32;
}

#[verev_dyn]
impl Health for Player {
    fn hitpoints(&self) -> i32 {
        self.health
    }
}
