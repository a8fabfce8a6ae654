// Every modifier of the registration, in its fixed order: an editor plugin base, `internal`,
// the generated constructor, instantiable, the default `_ready` of a class with an on-ready
// field, and `tool` last, whatever order the keys are written in. The on-ready fields are
// filled in `__before_ready`, in declaration order, after the remote-call registration; a
// field marked `#[hint(no_onready)]` is not.
#[derive(VerevClass)]
#[class(tool, internal, init, base = EditorPlugin)]
struct Dock {
    base: Base<EditorPlugin>,
    #[init(node = "Panel")]
    panel: OnReady<Gd<Node>>,
    #[hint(no_onready)]
    later: OnReady<i32>,
    label: OnReady<GString>,
}
