// Engine virtuals: every method other than the nine special ones gets a dispatcher arm
// under its engine-side name. The trait is written as a path and is called through as
// written. A user `ready`, also under `#[cfg]`, runs the hook before itself, and no
// `_ready` entry is generated. Constants, types and the special `init` get no arm.
#[verev_api]
impl quorvel::classes::INode for Player {
    const SPEED: f64 = 2.0;
    type Extra = u8;

    fn init(base: Base<Node>) -> Self {
        Player { base }
    }

    #[cfg(debug_assertions)]
    #[doc = "Runs after the hook."]
    fn ready(&mut self) {}

    fn init_ext(&mut self) {}

    fn physics_process(&mut self, delta: f64) {}

    fn _input(&self, _: i32, _strength: f32) -> bool {
        true
    }
}
