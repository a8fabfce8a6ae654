#[derive(VerevConvert)]
pub enum Missing {
    A,
}

#[derive(VerevConvert)]
#[verev(transparent)]
#[doc = "twice"]
#[verev(transparent)]
struct Twice(i32);

#[derive(VerevConvert)]
#[verev = "i32"]
enum Assigned {
    A,
}

#[derive(VerevConvert)]
#[verev(via i32)]
enum NoEquals {
    A,
}

#[derive(VerevConvert)]
#[verev(transparent = true)]
struct Valued(i32);

#[derive(VerevConvert)]
#[verev(via)]
enum BareVia {
    A,
}

#[derive(VerevConvert)]
#[verev(via = ::quorvel::builtin::GString)]
enum PathVia {
    A,
}

#[derive(VerevConvert)]
#[verev(via = "i32")]
enum LiteralVia {
    A,
}

#[derive(VerevConvert)]
#[verev(via = u64)]
enum Wide {
    A,
}

#[derive(VerevConvert)]
#[verev(via = gstring, extra)]
enum Lowercase {
    A,
}

#[derive(VerevConvert)]
#[verev(via = isize)]
enum Pointer {
    A,
}

#[derive(VerevConvert)]
#[verev]
enum Bare {
    A,
}

#[derive(VerevConvert)]
#[verev()]
struct Empty(i32);

#[derive(VerevConvert)]
#[verev(transparent, via = i32)]
struct Both(i32);

#[derive(VerevConvert)]
#[verev(via = i32, hint = x)]
enum Extra {
    A,
}

#[derive(VerevConvert)]
#[verev(via = i32, first, second)]
enum Leftovers {
    A,
}
