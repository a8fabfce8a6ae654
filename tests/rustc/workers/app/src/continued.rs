//! A string continued over CR CR LF: reading the file makes CR LF a line end and leaves
//! one CR, which the continuation skips.

#[itest]
fn continued_string() {
    let s = "a\

b";
    assert_eq!(s, "ab");
}
