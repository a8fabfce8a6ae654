#[derive(VerevConvert, Var, Export)]
#[verev(via = i64)]
enum Level {
    Low,
    High = 10,
    Max,
}

#[derive(VerevConvert)]
#[verev(via = u8)]
enum Flags {
    A = 1,
    B = 2,
    C,
}

#[derive(VerevConvert, Var)]
#[verev(via = i16)]
enum Counted {
    A,
    B,
    C,
}
