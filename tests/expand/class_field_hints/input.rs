// What the field attributes make of a field beside its type. `#[hint]` marks the base field
// and an on-ready field behind type aliases, and keeps an `OnReady<T>` field from being
// filled before `ready`; a qualified `Base` is the base field too; `#[base]` has no effect.
// The initial values: `val` (calling a user function named `base`, which the constructor's
// own `base` parameter does not shadow), the deprecated `default`, and `node`.
use quorvel::classes::Node;
use quorvel::obj::{Base, Gd, OnReady};

pub type Super<T> = Base<T>;
pub type Later<T> = OnReady<T>;

fn base() -> i32 {
    42
}

#[derive(VerevClass)]
#[class(init, base = Node)]
pub struct Aliased {
    #[hint(base)]
    pub node: Super<Node>,
    #[hint(onready)]
    #[init(val = Later::new(|| 5))]
    pub count: Later<i32>,
    #[hint(no_onready)]
    #[init(val = OnReady::manual())]
    pub manual: OnReady<i32>,
    #[init(val = base())]
    pub level: i32,
    #[init(default = 7)]
    pub legacy: i32,
    #[base]
    pub plain: i32,
}

#[derive(VerevClass)]
#[class(init, base = Node)]
pub struct Qualified {
    #[init(node = "Child/Grandchild")]
    pub grandchild: OnReady<Gd<Node>>,
    own: quorvel::obj::Base<Node>,
}
