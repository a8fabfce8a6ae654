//! Class-to-trait-object relations.

pub trait Health {
    fn hitpoints(&self) -> i32;
    fn heal(&mut self, amount: i32);
}

pub trait Source {
    type Item;
    type Error;
    fn next(&mut self) -> Result<Self::Item, Self::Error>;
}

pub trait Container {
    type Item;
    fn first(&self) -> Option<&Self::Item>;
}

pub trait Keyed<K> {
    type Item;
    fn label(&self, key: K) -> Self::Item;
}

pub struct Monster {
    pub hp: i32,
}

#[verev_dyn]
impl Health for Monster {
    fn hitpoints(&self) -> i32 {
        self.hp
    }
    fn heal(&mut self, amount: i32) {
        self.hp += amount;
    }
}

pub struct Tank {
    pub fuel: f32,
}

#[verev_dyn(arguments are ignored)]
impl Source for Tank {
    type Item = f32;
    type Error = String;
    fn next(&mut self) -> Result<f32, String> {
        if self.fuel < 0.5 {
            return Err("empty".to_string());
        }
        self.fuel -= 0.5;
        Ok(self.fuel)
    }
}

pub struct Crate<T> {
    pub items: Vec<T>,
}

#[verev_dyn]
impl Container for Crate<Vec<u8>> {
    type Item = Vec<u8>;
    fn first(&self) -> Option<&Vec<u8>> {
        self.items.first()
    }
}

#[verev_dyn]
impl Keyed<u8> for Crate<u8> {
    type Item = i32;
    fn label(&self, key: u8) -> i32 {
        self.items.len() as i32 * 100 + i32::from(key)
    }
}
