// A method is named by its identifier without `r#`: `r#init` is the special `init`, and
// `r#ready` the engine's `_ready`, which runs the hook first.
#[verev_api]
impl INode for Player {
    fn r#init(base: Base<Node>) -> Self {
        Player { base }
    }

    fn r#ready(&mut self) {}
}
