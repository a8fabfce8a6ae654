// `#[class(init)]`: the generated constructor gives each field its `#[init]` value or the
// default value (a bare `#[init]` too), in declaration order, and the base field last; the
// base field gets its `WithBaseField` impl. No demand for a user constructor.
#[derive(VerevClass)]
#[class(init, base = Node)]
struct Player {
    base: Base<Node>,
    #[init(val = 3)]
    a: i32,
    b: f32,
    #[init]
    c: bool,
}
