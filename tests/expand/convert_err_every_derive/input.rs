#[derive(VerevConvert, Var, Export)]
#[verev(via = i32)]
enum Mixed {
    A,
    B(i32),
}
