#[verev(via = i32)]
enum E32 {
    A = (X as isize),
    B,
}

impl ::quorvel::meta::VerevConvert for E32 {
    type Via = i32;
}

impl ::quorvel::meta::ToVerev for E32 {
    type ToVia<'v> = i32;
    #[allow(unused_parens)]
    fn to_verev(&self) -> i32 {
        match self {
            E32::A => X as i32,
            E32::B => (X as i32) + 1,
        }
    }
}

impl ::quorvel::meta::FromVerev for E32 {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: i32
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_A: i32 = X as i32;
        #[allow(non_upper_case_globals)]
        const ORD_B: i32 = (X as i32) + 1;
        match via {
            ORD_A => Ok(E32::A),
            ORD_B => Ok(E32::B),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid E32 variant",
                via
            ))
        }
    }
}

impl ::quorvel::register::property::Var for E32 {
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
                "A:{},B:{}",
                (X as isize),
                (X as isize) + 1
            )),
        }
    }
}

#[verev(via = i8)]
enum E8 {
    A = (X as isize),
    B,
}

impl ::quorvel::meta::VerevConvert for E8 {
    type Via = i8;
}

impl ::quorvel::meta::ToVerev for E8 {
    type ToVia<'v> = i8;
    #[allow(unused_parens)]
    fn to_verev(&self) -> i8 {
        match self {
            E8::A => X as i8,
            E8::B => (X as i8) + 1,
        }
    }
}

impl ::quorvel::meta::FromVerev for E8 {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: i8
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_A: i8 = X as i8;
        #[allow(non_upper_case_globals)]
        const ORD_B: i8 = (X as i8) + 1;
        match via {
            ORD_A => Ok(E8::A),
            ORD_B => Ok(E8::B),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid E8 variant",
                via
            ))
        }
    }
}

#[verev(via = i16)]
enum E16 {
    A = (X as isize),
}

impl ::quorvel::meta::VerevConvert for E16 {
    type Via = i16;
}

impl ::quorvel::meta::ToVerev for E16 {
    type ToVia<'v> = i16;
    #[allow(unused_parens)]
    fn to_verev(&self) -> i16 {
        match self {
            E16::A => X as i16,
        }
    }
}

impl ::quorvel::meta::FromVerev for E16 {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: i16
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_A: i16 = X as i16;
        match via {
            ORD_A => Ok(E16::A),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid E16 variant",
                via
            ))
        }
    }
}

#[verev(via = i64)]
enum E64 {
    A,
    B = (X as isize),
}

impl ::quorvel::meta::VerevConvert for E64 {
    type Via = i64;
}

impl ::quorvel::meta::ToVerev for E64 {
    type ToVia<'v> = i64;
    #[allow(unused_parens)]
    fn to_verev(&self) -> i64 {
        match self {
            E64::A => 0,
            E64::B => X as i64,
        }
    }
}

impl ::quorvel::meta::FromVerev for E64 {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: i64
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_A: i64 = 0;
        #[allow(non_upper_case_globals)]
        const ORD_B: i64 = X as i64;
        match via {
            ORD_A => Ok(E64::A),
            ORD_B => Ok(E64::B),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid E64 variant",
                via
            ))
        }
    }
}

#[verev(via = u8)]
enum U8 {
    A = (X as isize),
    B,
}

impl ::quorvel::meta::VerevConvert for U8 {
    type Via = u8;
}

impl ::quorvel::meta::ToVerev for U8 {
    type ToVia<'v> = u8;
    #[allow(unused_parens)]
    fn to_verev(&self) -> u8 {
        match self {
            U8::A => X as u8,
            U8::B => (X as u8) + 1,
        }
    }
}

impl ::quorvel::meta::FromVerev for U8 {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: u8
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_A: u8 = X as u8;
        #[allow(non_upper_case_globals)]
        const ORD_B: u8 = (X as u8) + 1;
        match via {
            ORD_A => Ok(U8::A),
            ORD_B => Ok(U8::B),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid U8 variant",
                via
            ))
        }
    }
}

#[verev(via = u16)]
enum U16 {
    A = (X as isize),
}

impl ::quorvel::meta::VerevConvert for U16 {
    type Via = u16;
}

impl ::quorvel::meta::ToVerev for U16 {
    type ToVia<'v> = u16;
    #[allow(unused_parens)]
    fn to_verev(&self) -> u16 {
        match self {
            U16::A => X as u16,
        }
    }
}

impl ::quorvel::meta::FromVerev for U16 {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: u16
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_A: u16 = X as u16;
        match via {
            ORD_A => Ok(U16::A),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid U16 variant",
                via
            ))
        }
    }
}

#[verev(via = u32)]
enum U32 {
    A = { X as isize },
    B,
}

impl ::quorvel::meta::VerevConvert for U32 {
    type Via = u32;
}

impl ::quorvel::meta::ToVerev for U32 {
    type ToVia<'v> = u32;
    #[allow(unused_parens)]
    fn to_verev(&self) -> u32 {
        match self {
            U32::A => X as u32,
            U32::B => ({ X as u32 } + 1),
        }
    }
}

impl ::quorvel::meta::FromVerev for U32 {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: u32
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_A: u32 = X as u32;
        #[allow(non_upper_case_globals)]
        const ORD_B: u32 = { X as u32 } + 1;
        match via {
            ORD_A => Ok(U32::A),
            ORD_B => Ok(U32::B),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid U32 variant",
                via
            ))
        }
    }
}

#[verev(via = i32)]
enum Kept {
    A = (-1),
    B = (Y as i64),
    C = Z,
    D = (isize),
}

impl ::quorvel::meta::VerevConvert for Kept {
    type Via = i32;
}

impl ::quorvel::meta::ToVerev for Kept {
    type ToVia<'v> = i32;
    #[allow(unused_parens)]
    fn to_verev(&self) -> i32 {
        match self {
            Kept::A => (-1),
            Kept::B => (Y as i64),
            Kept::C => Z,
            Kept::D => (isize),
        }
    }
}

impl ::quorvel::meta::FromVerev for Kept {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: i32
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        #[allow(non_upper_case_globals)]
        const ORD_A: i32 = (-1);
        #[allow(non_upper_case_globals)]
        const ORD_B: i32 = (Y as i64);
        #[allow(non_upper_case_globals)]
        const ORD_C: i32 = Z;
        #[allow(non_upper_case_globals)]
        const ORD_D: i32 = (isize);
        match via {
            ORD_A => Ok(Kept::A),
            ORD_B => Ok(Kept::B),
            ORD_C => Ok(Kept::C),
            ORD_D => Ok(Kept::D),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid Kept variant",
                via
            ))
        }
    }
}
