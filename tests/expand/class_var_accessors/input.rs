// A `#[var]` field gets a generated getter and setter, each registered as a method and named
// in the property's registration through the funcs collection.
#[derive(VerevClass)]
#[class(no_init)]
struct Player {
    #[var]
    speed: f64,
}
