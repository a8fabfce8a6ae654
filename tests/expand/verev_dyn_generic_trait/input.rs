#[verev_dyn(anything, 1 + 2)]
#[allow(dead_code)]
impl Container<u8> for Crate<i32> where i32: Copy {
    type Item = i32;
}

#[verev_dyn]
impl self::Pair<Vec<u8>, i8,> for Crate<u8> {
    type Left = u8;
    type Right = i8;
}
