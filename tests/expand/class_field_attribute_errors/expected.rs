use quorvel::classes::Node;
use quorvel::obj::{Base, Gd, OnReady};

#[class(init)]
struct TupleStruct(i32, Base<Node>);
compile_error! {"#[derive(VerevClass)] is not supported for tuple structs"}

struct InitWithoutClassInit {
    #[init(val = 5)]
    a: i32,
}
compile_error! {"field attribute #[init] requires struct attribute #[class(init)]"}

#[class(no_init)]
struct InitWithNoInit {
    #[init]
    a: i32,
}
compile_error! {"field attribute #[init] requires struct attribute #[class(init)]"}

#[class(init, base = Node)]
struct FailureAfterCollectedProblems {
    a: Base<Node>,
    b: Base<Node>,
    #[init(node = "Child")]
    c: Gd<Node>,
    #[init(val = 1, default = 2)]
    d: i32,
}
compile_error! {"Cannot use both `val` and `default` keys in #[init]; prefer using `val`"}

#[class(init)]
struct ValAndDefault {
    #[init(val = 1, default = 2)]
    a: i32,
}
compile_error! {"Cannot use both `val` and `default` keys in #[init]; prefer using `val`"}

#[class(init)]
struct InitUnrecognizedKey {
    #[init(foo = 1)]
    a: i32,
}
compile_error! {"unrecognized key `foo`"}

#[class(init)]
struct InitValWithoutValue {
    #[init(val)]
    a: i32,
}
compile_error! {"expected `val` to be followed by `= expression`"}

#[class(init)]
struct InitNodeWithoutValue {
    #[init(node)]
    a: OnReady<Gd<Node>>,
}
compile_error! {"expected `node` to be followed by `= expression`"}

#[class(init)]
struct TwoInitAttributes {
    #[init(val = 1)]
    #[init(val = 2)]
    a: i32,
}
compile_error! {"only a single #[init] attribute allowed"}

#[class(init)]
struct InitNameValue {
    #[init = 1]
    a: i32,
}
compile_error! {"expected `(` or `]`"}

struct HintBaseAndNoBase {
    #[hint(base, no_base)]
    a: Base<Node>,
}
compile_error! {"hint attribute keys [\"base\", \"no_base\"] are mutually exclusive"}

struct HintOnreadyAndNoOnready {
    #[hint(no_onready, onready)]
    a: OnReady<i32>,
}
compile_error! {"hint attribute keys [\"onready\", \"no_onready\"] are mutually exclusive"}

struct HintWithValue {
    #[hint(onready = true)]
    a: OnReady<i32>,
}
compile_error! {"[Err(Error(\"key `onready` should not have a value\"))]"}

struct HintUnrecognizedKey {
    #[hint(base, ready)]
    a: Base<Node>,
}
compile_error! {"unrecognized key `ready`"}

struct TwoHintAttributes {
    #[hint(base)]
    #[hint(no_onready)]
    a: Base<Node>,
}
compile_error! {"only a single #[hint] attribute allowed"}

#[class(init)]
struct InitReadFirst {
    #[hint(x)]
    #[var(y)]
    #[export(z)]
    #[init(w)]
    a: i32,
}
compile_error! {"unrecognized key `w`"}

struct ExportBeforeVar {
    #[hint(x)]
    #[var(y)]
    #[export(z)]
    a: i32,
}
compile_error! {"unrecognized key `z`"}

struct VarBeforeHint {
    #[hint(x)]
    #[var(y)]
    a: i32,
}
compile_error! {"unrecognized key `y`"}

#[class(init)]
struct FirstFailingField {
    #[init(a)]
    a: i32,
    #[init(b)]
    b: i32,
}
compile_error! {"unrecognized key `a`"}
