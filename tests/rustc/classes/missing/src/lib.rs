//! A class with neither `#[class(init)]` nor `#[class(no_init)]` and no constructor of the
//! user's: the derive's constructor check makes this a compile error at the class's name.

#[macro_use]
extern crate quorvel_macros;

#[derive(VerevClass)]
pub struct Lonely;
