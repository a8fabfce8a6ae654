/// Doc.
fn f<'a>(x: &'a [u8]) -> u8 {
    x[0] += "two
lines".len()
}
