//! The test harness that `#[itest]` and `#[bench]` register with.

use std::sync::Mutex;

pub static __VEREV_ITEST: Mutex<Vec<RustTestCase>> = Mutex::new(Vec::new());
pub static __VEREV_BENCH: Mutex<Vec<RustBenchmark>> = Mutex::new(Vec::new());

/// What a test sees of the engine: here only the name of the scene it runs in.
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

pub struct RustBenchmark {
    pub name: &'static str,
    pub file: &'static str,
    pub line: u32,
    pub function: fn(),
    pub repetitions: usize,
}
