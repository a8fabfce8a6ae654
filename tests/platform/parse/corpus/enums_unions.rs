//! Enums and unions.

pub enum Empty {}

#[derive(Clone, Copy)]
#[repr(u8)]
pub enum CStyle {
    A,
    B = 10,
    C = (1 << 4),
    D = CONSTANT,
    E = { 3 + 4 },
    F = (b'f' as isize),
}

enum Mixed<T: Clone, const N: usize>
where
    T: Default,
{
    Unit,
    Tuple(T, [u8; N]),
    Named { a: T, b: Vec<T> },
    #[allow(unused)]
    Attributed(#[attr] u8),
    EmptyTuple(),
    EmptyNamed {},
    Discriminated(u8) = 7,
}

enum TrailingNone {
    One,
    Two
}

enum NestedGroups {
    A(((((u8,),),),)),
    B { x: [[[[u8; 1]; 2]; 3]; 4] },
}

#[repr(C)]
pub union U<T: Copy> {
    pub a: u32,
    b: f32,
    c: std::mem::ManuallyDrop<T>,
}

union W where Self: Sized { x: u8 }
