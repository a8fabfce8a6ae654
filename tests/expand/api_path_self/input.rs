#[verev_api]
impl game::Player {
    #[func]
    fn ping(&self) {}

    #[constant]
    const MAX: i64 = 1;
}

#[verev_api(secondary)]
impl crate::game::Player {
    #[func]
    fn pong(game: i32) {}
}
