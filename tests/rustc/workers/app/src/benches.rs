//! Benchmarks as a user writes them.

use crate::common::count_run;

#[bench]
fn add() -> i32 {
    count_run();
    1 + 2
}

#[bench(repeat = 5)]
fn collect() -> Vec<u8> {
    count_run();
    (0..4).collect()
}

#[bench(repeat = 0)]
fn never() -> () {
    count_run();
}
