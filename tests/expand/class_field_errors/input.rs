// Field problems that do not stop the derive: the complete output is produced, and their
// compile errors stand after the deprecation statements, before the registration.

use quorvel::classes::Node;
use quorvel::obj::{Base, Gd};

// Two base fields: the later one is the base field, the earlier one is dropped.
#[derive(VerevClass)]
#[class(no_init, base = Node)]
struct Twice {
    first: Base<Node>,
    second: Base<Node>,
}

// `node` on a field that is not on-ready: the field's value is `todo!()`.
#[derive(VerevClass)]
#[class(init, base = Node)]
struct Lookup {
    base: Base<Node>,
    #[init(node = "Path")]
    target: Gd<Node>,
}
