//! A property whose getter is a method the class does not have: the build fails at the
//! method's name as written in `#[var]`.

#[macro_use]
extern crate quorvel_macros;

#[derive(VerevClass)]
#[class(no_init)]
pub struct Gauge {
    #[var(get = read_level)]
    level: i32,
}
