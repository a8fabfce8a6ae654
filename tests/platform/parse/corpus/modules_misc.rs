//! Modules, uses, constants, statics, aliases, extern items and macro items.
#![cfg_attr(docsrs, feature(doc_cfg))]

mod declared;

pub mod inline {
    #![allow(unused)]

    use super::*;

    pub(crate) mod nested {
        pub mod deeper {
            fn f() {}
            pub struct S;
            impl S {
                pub fn g(&self) {}
            }
        }
    }

    mod empty {}
}

use std::collections::HashMap;
use std::{fmt, io::{self, Write as _}};
pub use self::inline::*;
use ::absolute::path;
pub(crate) use crate::inline::nested as n;

const X: usize = 1 + 2;
pub const Y: &str = "y";
const _: () = ();
const CLOSURE: fn(u8) -> u8 = |x| x | 1;
const ARRAY: [u8; 3] = [1, 2, 3];
const BLOCK: u8 = { let a = 1; a + 1 };
const GENERIC: Vec<Vec<u8>> = Vec::new();
const LESS: bool = 1 < 2 && 3 > 4;

static S: i32 = 0;
pub static mut M: Option<&'static str> = None;

type Alias = u8;
pub type Generic<T> = Vec<T>;
type WithWhere<T> where T: Clone = Vec<T>;
type Function = fn(u8) -> Box<dyn Fn() -> u8>;

extern crate alloc;
extern crate std as standard;
pub extern crate core as _;

extern "C" {
    fn puts(s: *const u8) -> i32;
    fn printf(format: *const u8, ...) -> i32;
    fn vprintf(format: *const u8, #[attr] args: ...);
    static errno: i32;
    static mut environ: *const *const u8;
    type Opaque;
}

extern {
    fn implicit_abi();
}

unsafe extern "C" {
    pub safe fn abs(x: i32) -> i32;
    pub unsafe fn strlen(p: *const u8) -> usize;
    safe static SAFE: i32;
}

macro_rules! square {
    ($x:expr) => {
        $x * $x
    };
    () => {};
}

macro_rules! parenthesized (
    () => {}
);

macro_rules! bracketed [
    () => {}
];

square!(3);
lazy_static::lazy_static! {
    static ref MAP: HashMap<u8, u8> = HashMap::new();
}
thread_local!(static TL: u8 = 0);
::absolute::mac![1, 2];

#[cfg(test)]
mod tests {
    use super::*;

    #[test]
    fn works() {
        assert_eq!(square!(2), 4);
    }
}
