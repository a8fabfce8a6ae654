#[verev(via = i32)]
enum Never {}

impl ::quorvel::meta::VerevConvert for Never {
    type Via = i32;
}

impl ::quorvel::meta::ToVerev for Never {
    type ToVia<'v> = i32;
    #[allow(unused_parens)]
    fn to_verev(&self) -> i32 {
        match *self {}
    }
}

impl ::quorvel::meta::FromVerev for Never {
    #[allow(unused_parens)]
    fn try_from_verev(
        via: i32
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        match via {
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid Never variant",
                via
            ))
        }
    }
}

impl ::quorvel::register::property::Var for Never {
    fn get_property(&self) -> <Self as ::quorvel::meta::VerevConvert>::Via {
        ::quorvel::meta::ToVerev::to_verev(self)
    }
    fn set_property(&mut self, value: <Self as ::quorvel::meta::VerevConvert>::Via) {
        *self = ::quorvel::meta::FromVerev::from_verev(value);
    }
    fn var_hint() -> ::quorvel::meta::PropertyHintInfo {
        ::quorvel::meta::PropertyHintInfo {
            hint: ::quorvel::global::PropertyHint::ENUM,
            hint_string: ::quorvel::builtin::GString::from(format!("",)),
        }
    }
}

#[verev(via = GString)]
enum Nothing {}

impl ::quorvel::meta::VerevConvert for Nothing {
    type Via = GString;
}

impl ::quorvel::meta::ToVerev for Nothing {
    type ToVia<'v> = ::quorvel::builtin::GString;
    fn to_verev(&self) -> ::quorvel::builtin::GString {
        match *self {}
    }
}

impl ::quorvel::meta::FromVerev for Nothing {
    fn try_from_verev(
        via: ::quorvel::builtin::GString
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        match via.to_string().as_str() {
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid Nothing variant",
                via
            ))
        }
    }
}

impl ::quorvel::register::property::Var for Nothing {
    fn get_property(&self) -> <Self as ::quorvel::meta::VerevConvert>::Via {
        ::quorvel::meta::ToVerev::to_verev(self)
    }
    fn set_property(&mut self, value: <Self as ::quorvel::meta::VerevConvert>::Via) {
        *self = ::quorvel::meta::FromVerev::from_verev(value);
    }
    fn var_hint() -> ::quorvel::meta::PropertyHintInfo {
        ::quorvel::meta::PropertyHintInfo {
            hint: ::quorvel::global::PropertyHint::ENUM,
            hint_string: ::quorvel::builtin::GString::from(""),
        }
    }
}
