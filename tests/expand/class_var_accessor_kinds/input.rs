// Each accessor of a `#[var]` is generated, left out, or the user's own method, which is only
// checked to exist; naming one of `get` and `set` leaves the other out.
#[derive(VerevClass)]
#[class(no_init)]
struct Car {
    #[var(get)]
    ammo: i32,
    #[var(get = current_speed, set)]
    speed: f64,
    #[var(get = read_fuel)]
    fuel: f32,
    #[var(set = shift)]
    gear: i32,
    wheels: u8,
}
