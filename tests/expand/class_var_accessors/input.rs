// A `#[var]` field gets a generated getter and setter, each registered as a method and named
// in the property's registration through the funcs collection. A field named by a raw
// identifier is the property of its name without `r#`, with accessors named like it.
#[derive(VerevClass)]
#[class(no_init)]
struct Player {
    #[var]
    speed: f64,
    #[var(get)]
    r#type: i32,
}
