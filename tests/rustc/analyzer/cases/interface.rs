// An interface block: the constructor, the ready callback and an engine virtual.
// verev_api keeps spans: INode Player delta 0.5
#[verev_api]
impl INode for Player {
    fn init(base: Base<Node>) -> Self {
        Player { base, speed: 0.0, lives: 3 }
    }

    fn ready(&mut self) {}

    fn physics_process(&mut self, delta: f64) {
        self.speed += delta * 0.5;
    }
}
