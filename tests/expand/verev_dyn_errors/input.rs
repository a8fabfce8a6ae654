#[verev_dyn]
struct NotAnImpl;

#[verev_dyn]
pub fn also_not_an_impl() {}

#[verev_dyn]
impl<'a> Health for Monster {}

#[verev_dyn]
#[allow(dead_code)]
impl<T> Wrapper<T> {}

#[verev_dyn]
impl Monster {}

#[verev_dyn(x)]
impl Monster where Monster: Sized {}
