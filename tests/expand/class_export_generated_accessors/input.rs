// `#[export]` without `#[var]` gets a generated getter and setter and the usage DEFAULT; a
// setter's parameter is named after the field and registered without a leading `_`.
#[derive(VerevClass)]
#[class(no_init)]
struct Hero {
    #[export(range = (0.0, 10.0))]
    health: f64,
    #[var(set)]
    _speed: f64,
}
