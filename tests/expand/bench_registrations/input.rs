#[bench]
fn add() -> i32 {
    1 + 2
}

#[bench(repeat = 5)]
/// Attributes, visibility and qualifiers are not emitted.
pub(crate) unsafe fn five() -> Vec<u8> { Vec::new() }

#[bench()]
fn zero_args() -> () {}

#[bench(repeat = 18446744073709551615)]
fn largest() -> u64 { 0 }
