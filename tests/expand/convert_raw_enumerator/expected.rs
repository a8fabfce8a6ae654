#[verev(via = GString)]
enum Keyword {
    r#type,
    Plain,
}

impl ::quorvel::meta::VerevConvert for Keyword {
    type Via = GString;
}

impl ::quorvel::meta::ToVerev for Keyword {
    type ToVia<'v> = ::quorvel::builtin::GString;
    fn to_verev(&self) -> ::quorvel::builtin::GString {
        match self {
            Keyword::r#type => "r#type".into(),
            Keyword::Plain => "Plain".into(),
        }
    }
}

impl ::quorvel::meta::FromVerev for Keyword {
    fn try_from_verev(
        via: ::quorvel::builtin::GString
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        match via.to_string().as_str() {
            "r#type" => Ok(Keyword::r#type),
            "Plain" => Ok(Keyword::Plain),
            other => Err(::quorvel::meta::error::ConvertError::with_error_value(
                "invalid Keyword variant",
                via
            ))
        }
    }
}

impl ::quorvel::register::property::Var for Keyword {
    fn get_property(&self) -> <Self as ::quorvel::meta::VerevConvert>::Via {
        ::quorvel::meta::ToVerev::to_verev(self)
    }
    fn set_property(&mut self, value: <Self as ::quorvel::meta::VerevConvert>::Via) {
        *self = ::quorvel::meta::FromVerev::from_verev(value);
    }
    fn var_hint() -> ::quorvel::meta::PropertyHintInfo {
        ::quorvel::meta::PropertyHintInfo {
            hint: ::quorvel::global::PropertyHint::ENUM,
            hint_string: ::quorvel::builtin::GString::from("r#type,Plain"),
        }
    }
}

#[verev(via = i32)]
enum IntKeyword {
    r#match,
    Other,
}

impl ::quorvel::register::property::Var for IntKeyword {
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
                "r#match:{},Other:{}",
                0,
                0 + 1
            )),
        }
    }
}
