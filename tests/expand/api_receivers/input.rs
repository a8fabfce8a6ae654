#[verev_api]
impl Player {
    /// Jumps when high enough.
    #[func]
    pub fn jump(&mut self, height: f64) -> bool {
        height > 1.0
    }

    #[func]
    fn ping(&self) {}

    #[func]
    pub fn add(a: i64, b: i64) -> i64 {
        a + b
    }

    #[func(gd_self)]
    fn act(this: Gd<Self>, n: i32) -> i32 {
        n
    }

    #[func(rename = leap)]
    fn hop(&mut self) -> i64 {
        2
    }

    #[func]
    fn hurt(&mut self, _: i64, _bonus: i64) -> i64 {
        _bonus
    }

    #[func]
    fn follow(&self, other: Gd<Self>) -> Option<Gd<Self>> {
        None
    }

    fn helper(&self) {}

    #[cfg(debug_assertions)]
    #[inline]
    #[func]
    fn debug_only(&self) -> bool {
        true
    }
}
