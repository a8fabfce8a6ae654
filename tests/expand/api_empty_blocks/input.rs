#[verev_api]
impl Player {}

#[verev_api(secondary)]
impl Player {}
