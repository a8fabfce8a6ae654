#[verev_dyn]
impl Health for Monster {
    fn hitpoints(&self) -> i32 {
        10
    }
}
