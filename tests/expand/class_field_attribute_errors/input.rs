// Field problems that end the derive: the output is the error alone.
use quorvel::classes::Node;
use quorvel::obj::{Base, Gd, OnReady};

#[derive(VerevClass)]
#[class(init)]
struct TupleStruct(i32, Base<Node>);

#[derive(VerevClass)]
struct InitWithoutClassInit {
    #[init(val = 5)]
    a: i32,
}

#[derive(VerevClass)]
#[class(no_init)]
struct InitWithNoInit {
    #[init]
    a: i32,
}

// The problems collected on the earlier fields go with the failure.
#[derive(VerevClass)]
#[class(init, base = Node)]
struct FailureAfterCollectedProblems {
    a: Base<Node>,
    b: Base<Node>,
    #[init(node = "Child")]
    c: Gd<Node>,
    #[init(val = 1, default = 2)]
    d: i32,
}

#[derive(VerevClass)]
#[class(init)]
struct ValAndDefault {
    #[init(val = 1, default = 2)]
    a: i32,
}

#[derive(VerevClass)]
#[class(init)]
struct InitUnrecognizedKey {
    #[init(foo = 1)]
    a: i32,
}

#[derive(VerevClass)]
#[class(init)]
struct InitValWithoutValue {
    #[init(val)]
    a: i32,
}

#[derive(VerevClass)]
#[class(init)]
struct InitNodeWithoutValue {
    #[init(node)]
    a: OnReady<Gd<Node>>,
}

#[derive(VerevClass)]
#[class(init)]
struct TwoInitAttributes {
    #[init(val = 1)]
    #[init(val = 2)]
    a: i32,
}

#[derive(VerevClass)]
#[class(init)]
struct InitNameValue {
    #[init = 1]
    a: i32,
}

#[derive(VerevClass)]
struct HintBaseAndNoBase {
    #[hint(base, no_base)]
    a: Base<Node>,
}

#[derive(VerevClass)]
struct HintOnreadyAndNoOnready {
    #[hint(no_onready, onready)]
    a: OnReady<i32>,
}

#[derive(VerevClass)]
struct HintWithValue {
    #[hint(onready = true)]
    a: OnReady<i32>,
}

#[derive(VerevClass)]
struct HintUnrecognizedKey {
    #[hint(base, ready)]
    a: Base<Node>,
}

#[derive(VerevClass)]
struct TwoHintAttributes {
    #[hint(base)]
    #[hint(no_onready)]
    a: Base<Node>,
}

// The attributes of a field are read in the order `#[init]`, `#[export]`, `#[var]`, `#[hint]`.
#[derive(VerevClass)]
#[class(init)]
struct InitReadFirst {
    #[hint(x)]
    #[var(y)]
    #[export(z)]
    #[init(w)]
    a: i32,
}

#[derive(VerevClass)]
struct ExportBeforeVar {
    #[hint(x)]
    #[var(y)]
    #[export(z)]
    a: i32,
}

#[derive(VerevClass)]
struct VarBeforeHint {
    #[hint(x)]
    #[var(y)]
    a: i32,
}

// The first field that fails ends the derive.
#[derive(VerevClass)]
#[class(init)]
struct FirstFailingField {
    #[init(a)]
    a: i32,
    #[init(b)]
    b: i32,
}
