#[derive(VerevConvert, Var, Export)]
#[verev(via = GString)]
enum Mode {
    Fast,
    Slow,
}
