#[itest]
fn f() {
    let s = "never closed;
}
