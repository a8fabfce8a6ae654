//! Structs in every form, with generics, where clauses and attributes.
#![allow(dead_code)]

struct Unit;

pub struct Empty {}

pub(crate) struct EmptyTuple();

/// A documented struct.
#[derive(Debug, Clone, PartialEq)]
#[repr(C)]
pub struct Named {
    pub a: i32,
    pub(crate) b: Option<Vec<String>>,
    pub(super) c: [u8; 4],
    pub(self) d: (u8, (u16, u32)),
    pub(in crate::outer) e: &'static str,
    #[cfg(test)]
    #[allow(unused)]
    f: fn(u8) -> u8,
    g: Box<dyn Fn(&str) -> Result<(), String> + Send + 'static>,
    h: std::collections::HashMap<String, Vec<Box<dyn Fn() -> ()>>>,
    i: <Vec<u8> as IntoIterator>::Item,
    j: ::std::marker::PhantomData<*const ()>,
    k: [[i32; 3]; { 1 + 2 }],
    l: impl_trait_name::Ty,
}

pub struct Tuple(pub i32, pub(crate) (u8, u8), f64, pub (i32, i32));

struct TupleWhere<T>(T, Vec<T>)
where
    T: Copy;

struct Defaults<'a, 'b: 'a, T: Clone + 'a = u8, const N: usize = 3, const M: bool = { true }> {
    r: &'a T,
    s: &'b [T; N],
}

struct HigherRanked<F>
where
    F: for<'a> Fn(&'a str) -> &'a str,
    for<'b> &'b F: Send,
{
    f: F,
}

struct Shifts<T: Iterator<Item = Vec<Vec<u8>>>> {
    t: T,
}

#[doc = "value attribute"]
#[cfg_attr(feature = "serde", derive(Serialize), serde(rename_all = "camelCase"))]
#[my_attr(|x| x | 1, [a, b], { c }, d = |y: u8| -> u8 { y || true })]
#[path::to::attr = 3]
#[::absolute::attr]
#[unsafe(no_mangle)]
struct Attributed {
    #[my_field_attr(a | b, ||, |_| ())]
    closure: i32,
}

struct Generic<T>
where
    T: Into<u8>,
{
    x: T,
}

struct UnitWhere<T>
where
    T: Copy;

pub struct r#Raw {
    r#type: u8,
    _underscore: u8,
}
