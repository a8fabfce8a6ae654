// The conversion derives on an enum of ordinals and on a newtype.
// VerevConvert keeps spans: Level Low High Max Meters
// Var keeps spans: Level Meters
// Export keeps spans: Level Meters
#[derive(VerevConvert, Var, Export)]
#[verev(via = i64)]
enum Level {
    Low,
    High = 10,
    Max,
}

#[derive(VerevConvert, Var, Export)]
#[verev(transparent)]
struct Meters(f64);
