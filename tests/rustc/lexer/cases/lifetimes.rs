fn f<'a, 'b: 'a, 'long_name, '_x>(x: &'a str, y: &'static str, z: &'_ u8) -> &'b u8 {
    'outer: loop {
        'inner: while true { break 'outer; continue 'inner; }
    }
    let c = 'a'; let d = 'b';
    let e = ('x', 'y');
    let f: &'r#fn u8; let g: &'r#a u8;
    let h = 'é';
    let i: &'é u8;
    'label: { break 'label 1 }
}
impl<'a> X<'a> for &'a mut Y<'a,'a> where 'a:'a {}
fn g<'a>() -> &'a dyn Fn(&'a u8) -> &'a u8 { &|x| x }
