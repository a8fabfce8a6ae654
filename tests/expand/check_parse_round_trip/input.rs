//! Every item renders back to its own tokens, inside modules and impl blocks too.
#![allow(dead_code)]

mod game {
    use std::fmt;

    #[derive(Debug)]
    pub struct Player<T: Clone = u8> where T: fmt::Debug {
        pub hp: T,
        name: Box<dyn Fn(&str) -> String>,
    }

    impl<T: Clone + fmt::Debug> Player<T> {
        #[inline]
        pub fn hp(&self) -> &T { &self.hp }
        const MAX: u8 = 100;
        type Hp = T;
        helper!(x);
    }

    pub enum Level { Low = 1, High = (1 << 3) }
}

macro_rules! helper { ($x:ident) => {}; }
