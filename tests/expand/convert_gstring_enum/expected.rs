#[verev(via = GString)]
enum Mode {
    Fast,
    Slow,
}

impl ::quorvel::meta::VerevConvert for Mode {
    type Via = GString;
}

impl ::quorvel::meta::ToVerev for Mode {
    type ToVia<'v> = ::quorvel::builtin::GString;
    fn to_verev(&self) -> ::quorvel::builtin::GString {
        match self {
            Mode::Fast => "Fast".into(),
            Mode::Slow => "Slow".into(),
        }
    }
}

impl ::quorvel::meta::FromVerev for Mode {
    fn try_from_verev(
        via: ::quorvel::builtin::GString
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        match via.to_string().as_str() {
            "Fast" => Ok(Mode::Fast),
            "Slow" => Ok(Mode::Slow),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid Mode variant",
                via
            ))
        }
    }
}

impl ::quorvel::register::property::Var for Mode {
    fn get_property(&self) -> <Self as ::quorvel::meta::VerevConvert>::Via {
        ::quorvel::meta::ToVerev::to_verev(self)
    }
    fn set_property(&mut self, value: <Self as ::quorvel::meta::VerevConvert>::Via) {
        *self = ::quorvel::meta::FromVerev::from_verev(value);
    }
    fn var_hint() -> ::quorvel::meta::PropertyHintInfo {
        ::quorvel::meta::PropertyHintInfo {
            hint: ::quorvel::global::PropertyHint::ENUM,
            hint_string: ::quorvel::builtin::GString::from("Fast,Slow"),
        }
    }
}

impl ::quorvel::register::property::Export for Mode {}
