// An integration test and a benchmark.
// itest keeps spans: vector_length ctx 1
// bench keeps spans: add 2
#[itest(focus)]
fn vector_length(ctx: &TestContext) {
    assert_eq!(1, 1);
}

#[bench(repeat = 5)]
fn add() -> i32 {
    1 + 2
}
