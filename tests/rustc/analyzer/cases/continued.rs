// A string continued over CR CR LF: reading the file makes CR LF a line end and leaves one
// CR in the literal, which the plug-in hands back as the input literal itself.
// itest keeps spans: continued_string
#[itest]
fn continued_string() {
    let s = "a\

b";
    assert_eq!(s, "ab");
}
