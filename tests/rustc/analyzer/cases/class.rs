// A small class: a base field, properties (one named by a raw identifier, one by a
// non-ASCII name) and an exported field.
// VerevClass keeps spans: Player speed lives größe
#[derive(VerevClass)]
#[class(init, base = Node)]
struct Player {
    base: Base<Node>,
    #[var]
    speed: f64,
    #[var(get)]
    r#type: i32,
    #[export]
    #[init(val = 3)]
    lives: i32,
    #[var]
    größe: f32,
}
