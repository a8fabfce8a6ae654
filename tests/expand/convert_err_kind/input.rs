#[derive(VerevConvert)]
#[verev(via = i32)]
struct Via(i32);

#[derive(VerevConvert)]
#[verev(transparent)]
enum Transparent {
    A,
}

#[derive(VerevConvert)]
#[verev(transparent)]
struct Marker;

#[derive(VerevConvert)]
#[verev(transparent)]
struct Pair(f64, f64);

#[derive(VerevConvert)]
#[verev(transparent)]
struct EmptyNamed {}

#[derive(VerevConvert)]
#[verev(transparent)]
struct EmptyTuple();

#[derive(VerevConvert)]
#[verev(transparent)]
struct Named {
    pub x: i32,
    y: i32,
}

#[derive(VerevConvert)]
#[verev(via = i32)]
enum Tuple {
    A,
    B(i32),
    C { x: i32 },
}

#[derive(VerevConvert)]
#[verev(via = GString)]
enum EmptyFields {
    A {},
}

#[derive(VerevConvert)]
#[verev(via = i32)]
enum Unit {
    A(),
}

#[derive(Export)]
#[verev(transparent)]
enum ExportTransparent {
    A,
}
