//! Items of every shape pass through as they are; the macro inside modules runs.
#![allow(unused)]

extern crate alloc;
use std::fmt::{self, Debug};
const ORIGIN: Point = Point { x: 0, y: 0 };
static NAMES: [&str; 2] = ["a", "b"];
type Pair = (i32, i32);
macro_rules! twice {
    ($e:expr) => {
        $e + $e
    };
}
thread_local! { static DEPTH: u32 = 0; }
std::thread_local!(static OTHER: u32 = 1);
mod outside;

pub(crate) mod outer {
    #[allow(dead_code)]
    #[verev_dyn]
    #[doc = "after the macro"]
    impl Health for Monster {}

    mod inner {
        #[quorvel::prelude::verev_dyn(anything, at = all)]
        impl Health for Monster {}
    }
    const fn limit() -> u32 {
        3
    }
}

unsafe extern "C" {
    fn abs(x: i32) -> i32;
}
