#[verev_dyn]
impl Source for Tank {
    type Item = f32;
    const LIMIT: u32 = 4;
    type Error = String;
    type Unbound;
    fn next(&mut self) -> f32 {
        0.0
    }
    inner_macro!();
}
