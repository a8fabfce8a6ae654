// Calls that fail: their compile errors come back as tokens at the offending tokens.
#[bench(repeat = 5, warmup, fast)]
fn add() -> i32 {
    1 + 2
}

#[derive(VerevConvert)]
union Bits {
    a: i32,
}
