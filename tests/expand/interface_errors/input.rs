// The trait must be an engine interface (its name starts with `I`), checked before the
// class's Self type.
#[verev_api]
impl Display for Player {}

#[verev_api]
impl Display for Player<i32> {}

#[verev_api]
impl INode for Player<i32> {}

#[verev_api]
impl INode for game::Player<i32> {}

// An engine virtual cannot take `self` by value: the call ends at the attribute.
#[verev_api]
impl INode for Player {
    fn ready(self) {}
}

