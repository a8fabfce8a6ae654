pub fn add() {
    for _ in 0..100usize {
        let __ret: i32 = { 1 + 2 };
        crate::common::bench_used(__ret);
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_BENCH in crate::framework;
    crate::framework::RustBenchmark {
        name: "add",
        file: std::file!(),
        line: std::line!(),
        function: add,
        repetitions: 100usize,
    }
);

pub fn five() {
    for _ in 0..5usize {
        let __ret: Vec<u8> = { Vec::new() };
        crate::common::bench_used(__ret);
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_BENCH in crate::framework;
    crate::framework::RustBenchmark {
        name: "five",
        file: std::file!(),
        line: std::line!(),
        function: five,
        repetitions: 5usize,
    }
);

pub fn zero_args() {
    for _ in 0..100usize {
        let __ret: () = {};
        crate::common::bench_used(__ret);
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_BENCH in crate::framework;
    crate::framework::RustBenchmark {
        name: "zero_args",
        file: std::file!(),
        line: std::line!(),
        function: zero_args,
        repetitions: 100usize,
    }
);

pub fn largest() {
    for _ in 0..18446744073709551615usize {
        let __ret: u64 = { 0 };
        crate::common::bench_used(__ret);
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_BENCH in crate::framework;
    crate::framework::RustBenchmark {
        name: "largest",
        file: std::file!(),
        line: std::line!(),
        function: largest,
        repetitions: 18446744073709551615usize,
    }
);
