use quorvel::classes::Node;
use quorvel::obj::Base;

enum Kind {
    A,
}

compile_error! { "#[derive(VerevClass)] is only allowed on structs" }

union Bits {
    int: u32,
    float: f32,
}

compile_error! { "#[derive(VerevClass)] is only allowed on structs" }

struct Holder<'a> {
    value: &'a i32,
}

compile_error! { "#[derive(VerevClass)] does not support lifetimes or generic parameters" }

#[class(colour = red)]
struct Generic<T> {
    value: T,
}

compile_error! { "#[derive(VerevClass)] does not support lifetimes or generic parameters" }

#[class(colour = red)]
struct Pair(i32, i32);

compile_error! { "#[derive(VerevClass)] is not supported for tuple structs" }

#[class(base = EditorPlugin)]
struct Plugin;

compile_error! { "Base class `EditorPlugin` is an editor-only class and thus requires #[class(tool)]." }

#[class(base = Node)]
struct Early {
    first: Base<Node>,
    second: Base<Node>,
    #[init(val = 5)]
    count: i32,
}

compile_error! { "field attribute #[init] requires struct attribute #[class(init)]" }
