// Windows line ends.
fn f() {
    let s = "one
two";
    let r = r#"a
b"#;
    let b = b"x\
    y";
}
/// doc line
/** block
 doc */
struct S;
lonecr
const CONTINUED: &str = "a\

b";
