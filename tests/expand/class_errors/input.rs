// Problems that end the derive: its output is the error alone, and the item stays as
// written. The struct's own checks come first: its kind, its generic parameters, its field
// form, then `#[class]`, then the fields.

use quorvel::classes::Node;
use quorvel::obj::Base;

#[derive(VerevClass)]
enum Kind {
    A,
}

#[derive(VerevClass)]
union Bits {
    int: u32,
    float: f32,
}

#[derive(VerevClass)]
struct Holder<'a> {
    value: &'a i32,
}

// Reported before the unknown key of `#[class]`.
#[derive(VerevClass)]
#[class(colour = red)]
struct Generic<T> {
    value: T,
}

#[derive(VerevClass)]
#[class(colour = red)]
struct Pair(i32, i32);

#[derive(VerevClass)]
#[class(base = EditorPlugin)]
struct Plugin;

// Ends the derive; the base-field problem collected before it is not reported.
#[derive(VerevClass)]
#[class(base = Node)]
struct Early {
    first: Base<Node>,
    second: Base<Node>,
    #[init(val = 5)]
    count: i32,
}
