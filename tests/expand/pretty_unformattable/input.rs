// rustfmt refuses this file (the `let` has no pattern): --pretty prints the source-like
// rendering as it is.
#[verev_dyn]
impl Health for Monster {
    fn hitpoints(&self) -> i32 {
        let = ;
        10
    }
}
