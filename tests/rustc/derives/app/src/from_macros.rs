//! Types that `macro_rules!` expansions make, and names of the newest Unicode letters: the
//! compiler hands `$crate` over as an identifier and a type fragment inside a group without
//! delimiters.
#![allow(non_snake_case, uncommon_codepoints, mixed_script_confusables)]

use quorvel::builtin::GString;
use quorvel::meta::{FromVerev, ToVerev};
use quorvel::register::property::Var;
use quorvel_macros::{Var, VerevConvert};

/// The field type of `Distance`, named through `$crate`.
pub type Length = f64;

macro_rules! distance {
    ($name:ident) => {
        #[derive(VerevConvert, Var, Debug, PartialEq)]
        #[verev(transparent)]
        struct $name {
            length: $crate::from_macros::Length,
        }
    };
}
distance!(Distance);

macro_rules! switch {
    ($name:ident: $via:ty) => {
        #[derive(VerevConvert, Var, Debug, PartialEq)]
        #[verev(via = $via)]
        pub enum $name {
            Off,
            On,
        }
    };
}
switch!(NumberSwitch: u16);
switch!(NamedSwitch: GString);

// Attributes and visibility as fragments.
macro_rules! attributed {
    ($(#[$m:meta])* $v:vis struct $name:ident($t:ty);) => {
        $(#[$m])*
        $v struct $name($t);
    };
}
attributed! {
    #[derive(VerevConvert, Var, Debug, PartialEq)]
    #[verev(transparent)]
    pub struct Wrapped(i64);
}

// Letters of Unicode 16 (U+1C8A, U+1E5D0) and 17 (U+11DB0).
#[derive(VerevConvert, Var, Debug, PartialEq)]
#[verev(transparent)]
pub struct Newest {
    pub ᲊ: i64,
}

#[derive(VerevConvert, Var, Debug, PartialEq)]
#[verev(via = i32)]
pub enum Letters {
    𞗐,
    𑶰,
}

pub fn check() {
    assert_eq!(Wrapped(3).to_verev(), 3);

    let mut d = Distance { length: 1.5 };
    assert_eq!(d.to_verev(), 1.5);
    d.set_property(4.0);
    assert_eq!(d, Distance { length: 4.0 });

    crate::via_type_is::<NumberSwitch, u16>();
    assert_eq!(NumberSwitch::On.to_verev(), 1u16);
    assert_eq!(NumberSwitch::try_from_verev(0), Ok(NumberSwitch::Off));
    crate::via_type_is::<NamedSwitch, GString>();
    assert_eq!(NamedSwitch::On.to_verev(), GString::from("On"));

    assert_eq!(Newest { ᲊ: -3 }.to_verev(), -3);
    assert_eq!(Newest::from_verev(9), Newest { ᲊ: 9 });
    assert_eq!(Letters::𑶰.to_verev(), 1);
    assert_eq!(Letters::try_from_verev(0), Ok(Letters::𞗐));
    assert_eq!(crate::hint_string(<Letters as Var>::var_hint()), "𞗐:0,𑶰:1");
}
