// One signal with a receiver and two parameters, in the primary block of `Player`.
#[verev_api]
impl Player {
    #[signal]
    fn hit(&self, damage: i32, source: Gd<Node>);
}
