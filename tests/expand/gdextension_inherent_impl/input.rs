#[gdextension]
impl MyExtension {}
