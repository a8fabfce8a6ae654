//! Functions: qualifiers, receivers, parameters, return types, where clauses.

fn plain() {}

pub fn declared();

pub(crate) const fn konst() -> u8 { 3 }

async fn asynchronous(x: u8) -> u8 { x }

unsafe fn unsafe_fn(p: *const u8) -> u8 { *p }

extern "C" fn c_abi(x: i32) -> i32 { x }

extern fn default_abi() {}

pub const unsafe extern "C" fn all_of_them() {}

const async unsafe fn const_async() {}

fn generics<'a, T: Clone + 'a, U = u8, const N: usize>(t: &'a T, u: [U; N]) -> Vec<&'a T>
where
    T: std::fmt::Debug,
    for<'b> &'b U: IntoIterator,
{
    vec![t]
}

fn params(
    #[attr] x: u8,
    mut y: u16,
    #[cfg(all())] mut z: u32,
    _: i64,
    _w: (),
    (a, b): (u8, u8),
    Struct { field, .. }: Struct,
    path::Tuple(inner): path::Tuple,
    &reference: &u8,
    [first, rest @ ..]: [u8; 3],
    callback: impl Fn(u8) -> u8,
    boxed: Box<dyn FnMut(&mut u8) -> Option<u8> + 'static>,
    pointer: fn(u8, u16) -> (u8, u16),
) -> impl Iterator<Item = u8> + '_ {
    std::iter::empty()
}

fn returns_fn_pointer() -> fn(u8) -> fn() -> u8 {
    todo!()
}

fn returns_tuple() -> (u8, (u16, [u32; 2])) where u8: Copy {
    (1, (2, [3, 4]))
}

fn body_with_items() {
    struct Inner;
    impl Inner {
        fn f(&self) {}
    }
    let f = |a: u8, b: u8| -> u8 { a | b };
    let g = || (f)(1, 2) || false;
    #[cfg(x)]
    let _ = match 1 { 1 => { 2 } _ => 3 };
}

fn trailing_comma(a: u8, b: u8,) {}

fn shifts() -> Vec<Vec<Vec<u8>>> { vec![] }

fn raw_names(r#match: u8) -> u8 { r#match }
