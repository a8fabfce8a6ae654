//! Helpers shared by tests and benchmarks.

use std::sync::atomic::{AtomicUsize, Ordering};

/// Runs of benchmark bodies since the last reset.
pub static BENCH_RUNS: AtomicUsize = AtomicUsize::new(0);

/// Keeps a benchmark's result alive, so that its computation is not optimised away.
pub fn bench_used<T: Sized>(value: T) {
    std::hint::black_box(value);
}

/// Called by benchmark bodies to count their runs.
pub fn count_run() {
    BENCH_RUNS.fetch_add(1, Ordering::Relaxed);
}
