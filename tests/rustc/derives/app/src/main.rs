//! User-style types that derive the conversion macros, checked when the program runs.
#![allow(dead_code)]

use quorvel::builtin::GString;
use quorvel::meta::error::ConvertError;
use quorvel::meta::{FromVerev, PropertyHintInfo, ToVerev, VerevConvert};
use quorvel::register::property::{Export, Var};
use quorvel_macros::{Export, Var, VerevConvert};

mod from_macros;

#[derive(VerevConvert, Var, Export, Debug, PartialEq)]
#[verev(transparent)]
struct Meters(f64);

#[derive(VerevConvert, Var, Export, Debug, PartialEq)]
#[verev(transparent)]
pub struct Health {
    pub value: i32,
}

#[derive(VerevConvert, Var, Export, Debug, PartialEq, Clone, Copy)]
#[verev(via = i64)]
enum Level {
    Low,
    High = 5,
    Max,
}

#[derive(VerevConvert, Var, Export, Debug, PartialEq)]
#[verev(via = GString)]
enum Mode {
    Fast,
    Slow,
}

#[derive(VerevConvert, Var, Debug, PartialEq)]
#[verev(via = GString)]
enum Keyword {
    r#type,
    Plain,
}

// Without variants every value is rejected.
#[derive(VerevConvert, Var, Export, Debug)]
#[verev(via = i32)]
enum NoLevel {}

#[derive(VerevConvert, Var, Debug)]
#[verev(via = GString)]
enum NoMode {}

const BASE: isize = 7;

// One enum per via integer type, each with a cast discriminant and its implicit successor.
macro_rules! cast_enums {
    ($($name:ident: $int:ident),*) => {$(
        #[derive(VerevConvert, Var, Debug, PartialEq)]
        #[verev(via = $int)]
        enum $name {
            A = (BASE as isize),
            B,
        }
    )*};
}
cast_enums!(CastI8: i8, CastI16: i16, CastI32: i32, CastI64: i64, CastU8: u8, CastU16: u16, CastU32: u32);

// Braced discriminants, each followed by an implicit successor.
#[derive(VerevConvert, Var, Debug, PartialEq)]
#[verev(via = u32)]
enum Braced {
    A = { BASE as isize },
    B,
    C = { 20 },
    D,
}

fn rejected<T: std::fmt::Debug>(result: Result<T, ConvertError>) -> (String, Option<String>) {
    let err = result.expect_err("conversion should fail");
    (err.message().to_owned(), err.value().map(str::to_owned))
}

fn hint_string(info: PropertyHintInfo) -> String {
    info.hint_string.to_string()
}

fn via_type_is<T: VerevConvert<Via = V>, V>() {}

fn check_newtypes() {
    via_type_is::<Meters, f64>();
    via_type_is::<Health, i32>();
    assert_eq!(Meters(2.5).to_verev(), 2.5);
    assert_eq!(Meters::try_from_verev(4.0), Ok(Meters(4.0)));
    assert_eq!(Health { value: 3 }.to_verev(), 3);
    assert_eq!(Health::from_verev(-8), Health { value: -8 });

    let mut m = Meters(1.0);
    m.set_property(9.5);
    assert_eq!(m.get_property(), 9.5);
    // A transparent type takes its field type's hint.
    assert_eq!(<Meters as Var>::var_hint(), <f64 as Var>::var_hint());
    assert_eq!(<Health as Export>::export_hint(), <i32 as Var>::var_hint());
}

fn check_int_enum() {
    via_type_is::<Level, i64>();
    assert_eq!([Level::Low, Level::High, Level::Max].map(|l| l.to_verev()), [0, 5, 6]);
    assert_eq!(Level::try_from_verev(5), Ok(Level::High));
    assert_eq!(Level::try_from_verev(6), Ok(Level::Max));
    assert_eq!(rejected(Level::try_from_verev(3)), ("invalid Level variant".into(), Some("3".into())));
    assert_eq!(rejected(Level::try_from_verev(-1)), ("invalid Level variant".into(), Some("-1".into())));

    let mut l = Level::Low;
    l.set_property(6);
    assert_eq!(l, Level::Max);
    assert_eq!(l.get_property(), 6);
    let hint = <Level as Var>::var_hint();
    assert_eq!(hint.hint, quorvel::global::PropertyHint::ENUM);
    assert_eq!(hint_string(hint), "Low:0,High:5,Max:6");

    // An unknown value given to the property setter panics with the conversion error.
    let hook = std::panic::take_hook();
    std::panic::set_hook(Box::new(|_| {}));
    let bad = std::panic::catch_unwind(|| {
        let mut l = Level::Low;
        l.set_property(4);
    });
    std::panic::set_hook(hook);
    assert!(bad.is_err());
}

fn check_braced_enum() {
    assert_eq!([Braced::A, Braced::B, Braced::C, Braced::D].map(|b| b.to_verev()), [7, 8, 20, 21]);
    assert_eq!(Braced::try_from_verev(8), Ok(Braced::B));
    assert_eq!(Braced::try_from_verev(21), Ok(Braced::D));
    assert_eq!(rejected(Braced::try_from_verev(9)), ("invalid Braced variant".into(), Some("9".into())));
    assert_eq!(hint_string(<Braced as Var>::var_hint()), "A:7,B:8,C:20,D:21");
}

fn check_string_enum() {
    via_type_is::<Mode, GString>();
    assert_eq!(Mode::Fast.to_verev(), GString::from("Fast"));
    assert_eq!(Mode::try_from_verev(GString::from("Slow")), Ok(Mode::Slow));
    // The comparison is exact: case and surrounding text matter.
    for bad in ["slow", "Slow ", "", "Fast,Slow"] {
        let (message, value) = rejected(Mode::try_from_verev(GString::from(bad)));
        assert_eq!(message, "invalid Mode variant");
        assert_eq!(value, Some(format!("{:?}", GString::from(bad))));
    }
    let hint = <Mode as Var>::var_hint();
    assert_eq!(hint.hint, quorvel::global::PropertyHint::ENUM);
    assert_eq!(hint_string(hint), "Fast,Slow");

    let mut m = Mode::Fast;
    m.set_property(GString::from("Slow"));
    assert_eq!(m, Mode::Slow);

    // A raw enumerator converts through its written text.
    assert_eq!(Keyword::r#type.to_verev(), GString::from("r#type"));
    assert_eq!(Keyword::try_from_verev(GString::from("r#type")), Ok(Keyword::r#type));
    assert!(Keyword::try_from_verev(GString::from("type")).is_err());
    assert_eq!(hint_string(<Keyword as Var>::var_hint()), "r#type,Plain");
}

fn check_cast_enums() {
    macro_rules! check {
        ($($name:ident: $int:ident),*) => {$(
            via_type_is::<$name, $int>();
            assert_eq!($name::A.to_verev(), 7 as $int);
            assert_eq!($name::B.to_verev(), 8 as $int);
            assert_eq!($name::try_from_verev(7), Ok($name::A));
            assert_eq!($name::try_from_verev(8), Ok($name::B));
            assert_eq!(
                rejected($name::try_from_verev(9)),
                (format!("invalid {} variant", stringify!($name)), Some("9".into()))
            );
            // The hint shows the discriminants as written, evaluated as isize.
            assert_eq!(hint_string(<$name as Var>::var_hint()), "A:7,B:8");
        )*};
    }
    check!(CastI8: i8, CastI16: i16, CastI32: i32, CastI64: i64, CastU8: u8, CastU16: u16, CastU32: u32);
}

fn check_empty_enums() {
    assert_eq!(rejected(NoLevel::try_from_verev(0)), ("invalid NoLevel variant".into(), Some("0".into())));
    let (message, _) = rejected(NoMode::try_from_verev(GString::from("")));
    assert_eq!(message, "invalid NoMode variant");
    assert_eq!(hint_string(<NoLevel as Var>::var_hint()), "");
    assert_eq!(hint_string(<NoMode as Var>::var_hint()), "");
}

fn main() {
    check_empty_enums();
    check_newtypes();
    check_int_enum();
    check_braced_enum();
    check_string_enum();
    check_cast_enums();
    from_macros::check();
    println!("derives: all checks passed");
}
