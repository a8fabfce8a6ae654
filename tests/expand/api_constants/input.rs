#[verev_api]
impl Player {
    #[constant]
    pub const MAX_HEALTH: i64 = 100;

    #[cfg(debug_assertions)]
    #[constant]
    const DEBUG_LEVEL: i32 = 2;

    const HIDDEN: i32 = 3;

    /// Units per second.
    #[constant = 5]
    const SPEED: u8 = 7;

    // A raw name registers without `r#`.
    #[constant]
    const r#MIN: i32 = 1;
}
