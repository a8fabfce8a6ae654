//! Every item here is rejected by a conversion derive; expected.txt lists the errors.
#![allow(dead_code)]

use quorvel_macros::{Export, Var, VerevConvert};

#[derive(VerevConvert)]
#[verev(transparent)]
union Bits {
    a: u32,
}

#[derive(VerevConvert)]
#[verev(via = i32)]
enum Generic<T> {
    A(T),
}

#[derive(Var)]
#[verev(transparent)]
struct Bounded(u32)
where
    u32: Copy;

#[derive(Export)]
pub enum Missing {
    A,
}

#[derive(VerevConvert)]
#[verev(transparent)]
#[verev(transparent)]
struct Twice(i32);

#[derive(VerevConvert)]
#[verev(transparent = true)]
struct Valued(i32);

#[derive(VerevConvert)]
#[verev(via = u64)]
enum Wide {
    A,
}

#[derive(VerevConvert)]
#[verev]
enum Bare {
    A,
}

#[derive(VerevConvert)]
#[verev(transparent, via = i32)]
struct Both(i32);

#[derive(VerevConvert)]
#[verev(via = i32, first, second)]
enum Leftovers {
    A,
}

#[derive(VerevConvert)]
#[verev(via = i32)]
struct ViaStruct(i32);

#[derive(VerevConvert)]
#[verev(transparent)]
enum TransparentEnum {
    A,
}

#[derive(VerevConvert)]
#[verev(transparent)]
struct Marker;

#[derive(VerevConvert)]
#[verev(transparent)]
struct Pair(f64, f64);

#[derive(VerevConvert)]
#[verev(via = GString)]
enum WithFields {
    A,
    B { x: i32 },
}

#[derive(VerevConvert, Var, Export)]
#[verev(via = i32)]
enum Mixed {
    A,
    B(i32),
}

#[derive(VerevConvert)]
#[verev(via = i32)]
enum IntKeyword {
    r#match,
}

fn main() {}
