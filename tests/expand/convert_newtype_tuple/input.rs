#[derive(VerevConvert, Var, Export)]
#[verev(transparent)]
struct Meters(f64);
