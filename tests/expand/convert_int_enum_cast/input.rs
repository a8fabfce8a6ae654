#[derive(VerevConvert, Var)]
#[verev(via = i32)]
enum E32 {
    A = (X as isize),
    B,
}

#[derive(VerevConvert)]
#[verev(via = i8)]
enum E8 {
    A = (X as isize),
    B,
}

#[derive(VerevConvert)]
#[verev(via = i16)]
enum E16 {
    A = (X as isize),
}

#[derive(VerevConvert)]
#[verev(via = i64)]
enum E64 {
    A,
    B = (X as isize),
}

#[derive(VerevConvert)]
#[verev(via = u8)]
enum U8 {
    A = (X as isize),
    B,
}

#[derive(VerevConvert)]
#[verev(via = u16)]
enum U16 {
    A = (X as isize),
}

#[derive(VerevConvert)]
#[verev(via = u32)]
enum U32 {
    A = {X as isize},
    B,
}

#[derive(VerevConvert)]
#[verev(via = i32)]
enum Kept {
    A = (-1),
    B = (Y as i64),
    C = Z,
    D = (isize),
}
