#[verev_api(secondary)]
impl Player {
    #[a::func]
    #[cfg_attr(feature = "x", func)]
    /// Kept as it is.
    fn kept(&self) {}

    #[signal]
    type Assoc = i32;

    #[func]
    registered_elsewhere!();
}
