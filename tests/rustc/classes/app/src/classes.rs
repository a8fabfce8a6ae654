//! Classes as a user writes them.
#![allow(dead_code)]

use quorvel::builtin::GString;
use quorvel::classes::{EditorPlugin, Node, Node2D, RefCounted};
use quorvel::obj::cap::VerevDefault;
use quorvel::obj::{Base, Gd, OnReady};
use quorvel::register::private::RPCS_REGISTERED;

/// The user's own `base`, which `#[init(val = base())]` calls: the generated constructor's
/// parameter of that name does not shadow it.
fn base() -> i32 {
    42
}

/// A generated constructor, a base field and on-ready fields of every kind.
#[derive(VerevClass)]
#[class(init, base = Node)]
pub struct Player {
    base: Base<Node>,
    #[init(val = 100)]
    pub hp: i64,
    pub speed: f64,
    #[init(val = GString::from("Hero"))]
    pub title: GString,
    #[init(val = base())]
    pub origin: i32,
    #[init(node = "Sprite")]
    pub sprite: OnReady<Gd<Node2D>>,
    #[init(val = OnReady::new(|| {
        let rpcs = RPCS_REGISTERED.lock().unwrap().clone();
        println!("  lucky: made, remote calls registered for {rpcs:?}");
        7
    }))]
    pub lucky: OnReady<i32>,
    #[init(val = OnReady::manual())]
    pub manual: OnReady<i32>,
    #[hint(no_onready)]
    #[init(val = OnReady::new(|| 1))]
    pub later: OnReady<i32>,
}

/// No `#[class]`: the user writes the constructor (here by hand, as an interface impl block
/// would), and the derive checks that it exists.
#[derive(VerevClass)]
pub struct Foo;

impl VerevDefault for Foo {
    fn __verev_user_init(_base: Base<RefCounted>) -> Self {
        Foo
    }
}

/// Registered as `Enemy`; every Rust-side name stays `Renamed`.
#[derive(VerevClass)]
#[class(rename = Enemy, no_init)]
pub struct Renamed;

#[derive(VerevClass)]
#[class(no_init)]
pub struct Bär;

#[derive(VerevClass)]
#[class(rename = Zoë, no_init)]
pub struct Zoe {}

/// Registered by its name without `r#`.
#[derive(VerevClass)]
#[class(no_init)]
pub struct r#Raw;

/// Every modifier: editor plugin, internal, generated, instantiable, default virtuals, tool.
#[derive(VerevClass)]
#[class(tool, internal, init, base = EditorPlugin)]
pub struct Dock {
    base: Base<EditorPlugin>,
    #[init(node = "Panel")]
    pub panel: OnReady<Gd<Node>>,
}

/// The deprecated keys: each draws its warning.
#[derive(VerevClass)]
#[class(init, hidden, editor_plugin)]
pub struct Legacy {
    #[init(default = 5)]
    pub count: i64,
}
