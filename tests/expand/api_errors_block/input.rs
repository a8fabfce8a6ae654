#[verev_api]
struct NotAnImpl;

#[verev_api]
pub enum AlsoNotAnImpl {}

#[verev_api]
fn not_an_impl() {}

#[verev_api]
impl<T> Wrapper<T> {}

#[verev_api(unchecked)]
impl<'a> Player {}

#[verev_api]
impl [Player] {}

#[verev_api(secondary)]
impl INode for Player {}

#[verev_api(foo, secondary, bar = 1)]
impl Player {}

#[verev_api(secondary = true)]
impl Player {}

#[verev_api(secondary, secondary)]
impl Player {}

#[verev_api]
impl Player<i32> {}
