// Empty interface blocks. A class whose base may be a node gets the generated `_ready`
// entry, so that the engine's `_ready` runs the class's `__before_ready` hook.
#[verev_api]
impl INode for Player {}

// Bases that are known not to be nodes: a dispatcher without arms.
#[verev_api]
impl IRefCounted for Counter {}

#[verev_api]
impl IObject for Plain {}

#[verev_api]
impl IResource for Data {}

#[verev_api]
impl IScriptExtension for Lang {}

// Any other base name counts as possibly a node.
#[verev_api]
impl INode3D for Body {}
