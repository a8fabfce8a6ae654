#[derive(VerevConvert)]
#[verev(via = i32)]
enum Negative {
    A = -1,
}
