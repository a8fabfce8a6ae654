#[verev_api]
impl Player {
    #[signal]
    fn started();

    /// Fired on every hit.
    #[signal]
    fn hit(&self, damage: i32, source: Gd<Node>);

    #[func]
    fn ping(&self) {}

    #[cfg(feature = "net")]
    #[signal(whatever, 1 + 2)]
    fn joined(id: i64, other: Gd<Self>);

    // Raw names register without `r#`.
    #[signal]
    fn r#loop(r#in: i32);
}
