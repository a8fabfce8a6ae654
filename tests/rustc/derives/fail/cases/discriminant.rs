//! A discriminant of more than one token tree is rejected when the item is parsed.
//! (Kept apart: the project's parser tests expect every other Rust file to parse.)
#![allow(dead_code)]

use quorvel_macros::VerevConvert;

#[derive(VerevConvert)]
#[verev(via = i32)]
enum Negative {
    A = -1,
    B = (-2),
}

fn main() {}
