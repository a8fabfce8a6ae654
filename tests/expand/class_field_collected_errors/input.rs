// Field problems that the derive collects: the output is complete, and each problem stands
// as a compile error after the deprecations, in the order found.
use quorvel::classes::Node;
use quorvel::obj::{Base, Gd};

#[derive(VerevClass)]
#[class(no_init, base = Node)]
struct TwoBaseFields {
    first: Base<Node>,
    #[var]
    #[export]
    second: Base<Node>,
    speed: f64,
}

#[derive(VerevClass)]
#[class(init, base = Node)]
struct NodeProblems {
    #[init(val = unreachable!())]
    base: Base<Node>,
    #[init(node = "Child")]
    child: Gd<Node>,
    #[init(val = None, node = "Label")]
    label: Option<Gd<Node>>,
    #[init(default = 7)]
    count: i32,
}

// Marked on-ready, the base field is reported at its type; it stays the base field and is
// not filled before `ready`.
#[derive(VerevClass)]
#[class(no_init, base = Node)]
struct OnReadyBase {
    #[hint(onready)]
    base: Base<Node>,
}
