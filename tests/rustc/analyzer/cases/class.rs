// A small class: a base field, a property and an exported field.
// VerevClass keeps spans: Player speed lives
#[derive(VerevClass)]
#[class(init, base = Node)]
struct Player {
    base: Base<Node>,
    #[var]
    speed: f64,
    #[export]
    #[init(val = 3)]
    lives: i32,
}
