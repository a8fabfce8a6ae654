// Deprecated keys still work and each adds one deprecation statement: those of `#[class]` in
// reading order (`editor_plugin` before `hidden`, whatever order they are written in), then
// those of the fields. `hidden` makes the class internal; `editor_plugin` changes nothing.
#[derive(VerevClass)]
#[class(hidden, init, editor_plugin)]
struct Old {
    #[init(default = 1)]
    count: i64,
}
