#[bench]
struct NotAFunction;

#[bench]
fn with_param(x: i32) -> i32 { x }

#[bench]
fn generic<T>() -> i32 { 0 }

#[bench]
fn bounded() -> i32 where i32: Copy { 0 }

#[bench(repeat = 5)]
fn nothing() {}

#[bench(repeat = 100usize)]
fn suffixed() -> i32 { 0 }

#[bench(repeat)]
fn no_value() -> i32 { 0 }

#[bench(repeat = -5)]
fn negative() -> i32 { 0 }

#[bench(repeat = 5 6)]
fn extra() -> i32 { 0 }

#[bench(repeat = )]
fn empty_value() -> i32 { 0 }

#[bench(repeat = 1_000)]
fn underscore() -> i32 { 0 }

#[bench(repeat = 18446744073709551616)]
fn too_large() -> i32 { 0 }

#[bench(repeat = "100")]
fn string() -> i32 { 0 }

#[bench(warmup = 3)]
fn unknown_key() -> i32 { 0 }
