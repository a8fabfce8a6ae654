// A class-to-trait-object relation.
// verev_dyn keeps spans: Health Monster hitpoints 10
#[verev_dyn]
impl Health for Monster {
    fn hitpoints(&self) -> i32 {
        10
    }
}
