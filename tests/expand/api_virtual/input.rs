#[verev_api]
impl Player {
    #[func(virtual)]
    fn language(&self) -> GString {
        GString::from("rust")
    }

    #[func(virtual)]
    pub fn greet(&mut self, other_arg: bool, _: i32, mut _count: i64) -> i64 {
        _count += 1;
        _count
    }

    #[func(virtual, rename = speak)]
    fn talk(&self) {}

    /// Poked from a script.
    #[cfg(debug_assertions)]
    #[func(gd_self, virtual)]
    fn poke(mut this: Gd<Self>, times: i32) {
        this.bind_mut().times += times;
    }

    fn after(&self) {}
}
