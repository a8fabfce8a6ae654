#[verev_dyn(anything, 1 + 2)]
#[allow(dead_code)]
impl Container<u8> for Crate<i32> where i32: Copy {
    type Item = i32;
}
