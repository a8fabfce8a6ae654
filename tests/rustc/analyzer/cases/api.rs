// A registration block with a method and a signal.
// verev_api keeps spans: Player jump height 2.0
#[verev_api]
impl Player {
    #[func]
    fn jump(&mut self, height: f64) -> bool {
        self.speed > height * 2.0
    }

    #[signal]
    fn landed(&self, at: Vector2);
}
