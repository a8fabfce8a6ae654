//! A small extension: a class with properties, methods, a signal, a constant and an
//! interface block, a conversion enum, a class-to-trait relation and an integration test.

use quorvel::prelude::*;

struct MyExtension;

/// The library's entry point: exports the symbol `quorvel_rust_init` that the engine calls
/// when it loads the library (named in `quorvel_example.gdextension`).
#[gdextension]
unsafe impl ExtensionLibrary for MyExtension {}

/// The player character.
#[derive(VerevClass)]
#[class(base = Node2D, init)]
pub struct Player {
    /// Read and written from scripts, not shown in the editor.
    #[var]
    speed: f64,
    /// Shown in the editor as a slider from 0 to 100.
    #[export(range = (0.0, 100.0))]
    #[init(val = 100)]
    health: i32,
    /// Shown in the editor as a choice of planets.
    #[export]
    #[init(val = Planet::Earth)]
    home: Planet,
    /// A name that scripts can read but not change.
    #[var(get, set = set_title)]
    #[init(val = GString::from("Captain"))]
    title: GString,
    /// Filled just before `ready` runs.
    #[init(val = OnReady::new(|| 3))]
    lives: OnReady<i32>,
    base: Base<Node2D>,
}

#[verev_api]
impl Player {
    /// The largest health a player can have.
    #[constant]
    const MAX_HEALTH: i32 = 100;

    /// Jumps if the height is positive.
    #[func]
    fn jump(&mut self, height: f32) -> bool {
        height > 0.0
    }

    /// Loses health; emits `hit` in a game.
    #[func]
    fn take_damage(&mut self, damage: i32) -> i32 {
        self.health = (self.health - damage).max(0);
        self.health
    }

    #[func]
    fn set_title(&mut self, title: GString) {
        self.title = GString::from(format!("{title}!"));
    }

    /// Emitted when the player is hit.
    #[signal]
    fn hit(damage: i32);
}

#[verev_api]
impl INode2D for Player {
    fn ready(&mut self) {
        self.speed = 2.5 * f64::from(*self.lives);
    }

    fn process(&mut self, delta: f64) {
        let _ = delta * self.speed;
    }

    fn to_string(&self) -> GString {
        GString::from(format!("{} from {:?} ({} hp)", self.title, self.home, self.health))
    }
}

/// A planet, stored as its number.
#[derive(VerevConvert, Var, Export, Clone, Copy, PartialEq, Debug)]
#[verev(via = i64)]
pub enum Planet {
    Earth,
    Mars = 4,
    Venus,
}

/// What any creature of the game has.
pub trait Health {
    fn hitpoints(&self) -> i32;
}

#[verev_dyn]
impl Health for Player {
    fn hitpoints(&self) -> i32 {
        self.health
    }
}

/// The integration tests of the extension: `#[itest]` registers each test function here.
pub mod framework {
    use std::panic::{catch_unwind, AssertUnwindSafe};
    use std::sync::Mutex;

    pub static __VEREV_ITEST: Mutex<Vec<RustTestCase>> = Mutex::new(Vec::new());

    /// What a test sees of the engine.
    pub struct TestContext {
        pub scene: &'static str,
    }

    pub struct RustTestCase {
        pub name: &'static str,
        pub skipped: bool,
        pub focused: bool,
        pub file: &'static str,
        pub line: u32,
        pub function: fn(&TestContext),
    }

    /// Runs every registered test that is not skipped (only the focused ones when any is);
    /// prints one line per test and returns the number of failures.
    pub fn run_all(ctx: &TestContext) -> u32 {
        let tests = __VEREV_ITEST.lock().unwrap();
        let focus = tests.iter().any(|t| t.focused);
        let mut failed = 0;
        for test in tests.iter().filter(|t| !t.skipped && (t.focused || !focus)) {
            let passed = catch_unwind(AssertUnwindSafe(|| (test.function)(ctx))).is_ok();
            println!("{} {} ({}:{})", if passed { "ok" } else { "FAILED" }, test.name, test.file, test.line);
            failed += u32::from(!passed);
        }
        failed
    }
}

/// Runs the integration tests; the engine-side test runner calls it once the library is
/// loaded. Returns the number of failed tests.
#[no_mangle]
pub extern "C" fn quorvel_example_run_itests() -> u32 {
    framework::run_all(&framework::TestContext { scene: "example" })
}

#[itest]
fn planets_travel_as_numbers() {
    assert_eq!(Planet::Mars.to_verev(), 4);
    assert_eq!(Planet::from_verev(5), Planet::Venus);
}
