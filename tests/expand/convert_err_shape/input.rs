#[derive(VerevConvert)]
#[verev(via = i32)]
enum Generic<T> {
    A(T),
}

#[derive(VerevConvert)]
struct Borrowed<'a>(&'a str);

#[derive(Var)]
#[verev(transparent)]
struct Bounded(u32)
where
    u32: Copy;

#[derive(Export)]
#[verev(via = i32)]
enum Constrained where u8: Copy {
    A,
}
