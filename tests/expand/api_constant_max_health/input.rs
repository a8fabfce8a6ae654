// One exported constant in the primary block of `Player`.
#[verev_api]
impl Player {
    #[constant]
    const MAX_HEALTH: i64 = 100;
}
