//! Impl blocks and traits.

impl Plain {}

impl Player {
    #![allow(clippy::all)]
    //! Inner doc of the impl.

    pub const MAX: i32 = 100;
    const DECLARED: u8;
    type Assoc = Vec<u8>;
    type Bounded: Clone + Send = u8;

    #[func]
    pub fn shared(&self) -> i32 { 0 }
    fn exclusive(&mut self, x: i32) {}
    fn lifetime_shared(&'a self) {}
    fn lifetime_exclusive(&'a mut self) {}
    fn by_value(self) {}
    fn by_mut_value(mut self) {}
    fn typed(self: Box<Self>) {}
    fn typed_mut(mut self: std::rc::Rc<Self>) {}
    fn typed_ref(self: &Self, other: &Self) {}
    fn associated() -> Self { todo!() }
    #[signal]
    fn signal(damage: i32);

    my_macro!(a, b);
    other_macro! { c }
    path::to::mac![d];
}

impl<T: Clone, const N: usize> Generic<T, N> for Target<T> where T: Default {
    fn f() {}
}

unsafe impl<T> Send for Wrapper<T> where T: Send {}

impl !Sync for NotSync {}

unsafe impl ExtensionLibrary for MyExtension {}

impl quorvel::classes::INode for Player {
    fn ready(&mut self) {}
}

impl<'a> Trait<'a> for &'a mut [u8] {}

impl Trait for (u8, u16) {}

impl Trait for [u8; 3] {}

impl Trait for fn(u8) -> u8 {}

impl Trait for for<'a> fn(&'a u8) {}

impl dyn Trait + Send {}

impl dyn for<'a> Fn(&'a u8) {}

impl<T> From<T> for Box<dyn Fn() -> T> where T: 'static {
    fn from(t: T) -> Self { todo!() }
}

impl<I: Iterator<Item = Vec<u8>>> Consumer for I {}

impl Source for Tank {
    type Item = f32;
    type Error = String;
    fn next(&mut self) -> f32 { 0.0 }
}

pub trait Health: Clone + Send
where
    Self: Sized,
{
    #![allow(unused)]
    const K: i32;
    const D: i32 = 3;
    type Item: Clone;
    type Defaulted = u8;
    type Generic<T>: Iterator<Item = T> where T: Clone;
    fn required(&self) -> i32;
    fn provided(&self) -> i32 { 10 }
    async fn asynchronous(&self);
    unsafe fn dangerous();
    trait_macro!();
}

unsafe trait UnsafeTrait {}

pub(crate) trait Generic<'a, T: 'a = u8>: Iterator<Item = &'a T> {}

trait Empty {}
