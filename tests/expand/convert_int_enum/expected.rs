#[verev(via = i64)]
enum Level {
    Low,
    High = 10,
    Max,
}

impl ::quorvel::meta::VerevConvert for Level {
    type Via = i64;
}

impl ::quorvel::meta::ToVerev for Level {
    type ToVia<'v> = i64;
    #[allow(unused_parens)]
    fn to_verev(&self) -> i64 {
        match self {
            Level::Low => 0,
            Level::High => 10,
            Level::Max => 10 + 1,
        }
    }
}

impl ::quorvel::meta::FromVerev for Level {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: i64
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_Low: i64 = 0;
        #[allow(non_upper_case_globals)]
        const ORD_High: i64 = 10;
        #[allow(non_upper_case_globals)]
        const ORD_Max: i64 = 10 + 1;
        match via {
            ORD_Low => Ok(Level::Low),
            ORD_High => Ok(Level::High),
            ORD_Max => Ok(Level::Max),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid Level variant",
                via
            ))
        }
    }
}

impl ::quorvel::register::property::Var for Level {
    fn get_property(&self) -> <Self as ::quorvel::meta::VerevConvert>::Via {
        ::quorvel::meta::ToVerev::to_verev(self)
    }
    fn set_property(&mut self, value: <Self as ::quorvel::meta::VerevConvert>::Via) {
        *self = ::quorvel::meta::FromVerev::from_verev(value);
    }
    fn var_hint() -> ::quorvel::meta::PropertyHintInfo {
        ::quorvel::meta::PropertyHintInfo {
            hint: ::quorvel::global::PropertyHint::ENUM,
            hint_string: ::quorvel::builtin::GString::from(format!(
                "Low:{},High:{},Max:{}",
                0,
                10,
                10 + 1
            )),
        }
    }
}

impl ::quorvel::register::property::Export for Level {}

#[verev(via = u8)]
enum Flags {
    A = 1,
    B = 2,
    C,
}

impl ::quorvel::meta::VerevConvert for Flags {
    type Via = u8;
}

impl ::quorvel::meta::ToVerev for Flags {
    type ToVia<'v> = u8;
    #[allow(unused_parens)]
    fn to_verev(&self) -> u8 {
        match self {
            Flags::A => 1,
            Flags::B => 2,
            Flags::C => 2 + 1,
        }
    }
}

impl ::quorvel::meta::FromVerev for Flags {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: u8
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_A: u8 = 1;
        #[allow(non_upper_case_globals)]
        const ORD_B: u8 = 2;
        #[allow(non_upper_case_globals)]
        const ORD_C: u8 = 2 + 1;
        match via {
            ORD_A => Ok(Flags::A),
            ORD_B => Ok(Flags::B),
            ORD_C => Ok(Flags::C),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid Flags variant",
                via
            ))
        }
    }
}

#[verev(via = i16)]
enum Counted {
    A,
    B,
    C,
}

impl ::quorvel::meta::VerevConvert for Counted {
    type Via = i16;
}

impl ::quorvel::meta::ToVerev for Counted {
    type ToVia<'v> = i16;
    #[allow(unused_parens)]
    fn to_verev(&self) -> i16 {
        match self {
            Counted::A => 0,
            Counted::B => 0 + 1,
            Counted::C => 0 + 1 + 1,
        }
    }
}

impl ::quorvel::meta::FromVerev for Counted {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: i16
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_A: i16 = 0;
        #[allow(non_upper_case_globals)]
        const ORD_B: i16 = 0 + 1;
        #[allow(non_upper_case_globals)]
        const ORD_C: i16 = 0 + 1 + 1;
        match via {
            ORD_A => Ok(Counted::A),
            ORD_B => Ok(Counted::B),
            ORD_C => Ok(Counted::C),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid Counted variant",
                via
            ))
        }
    }
}

impl ::quorvel::register::property::Var for Counted {
    fn get_property(&self) -> <Self as ::quorvel::meta::VerevConvert>::Via {
        ::quorvel::meta::ToVerev::to_verev(self)
    }
    fn set_property(&mut self, value: <Self as ::quorvel::meta::VerevConvert>::Via) {
        *self = ::quorvel::meta::FromVerev::from_verev(value);
    }
    fn var_hint() -> ::quorvel::meta::PropertyHintInfo {
        ::quorvel::meta::PropertyHintInfo {
            hint: ::quorvel::global::PropertyHint::ENUM,
            hint_string: ::quorvel::builtin::GString::from(format!(
                "A:{},B:{},C:{}",
                0,
                0 + 1,
                0 + 1 + 1
            )),
        }
    }
}
