#[verev(transparent)]
struct Meters(f64);

impl ::quorvel::meta::VerevConvert for Meters {
    type Via = f64;
}

impl ::quorvel::meta::ToVerev for Meters {
    type ToVia<'v> = f64;
    fn to_verev(&self) -> f64 {
        ::quorvel::meta::ToVerev::to_verev(&self.0)
    }
}

impl ::quorvel::meta::FromVerev for Meters {
    fn try_from_verev(
        via: f64
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        Ok(Self { 0: via })
    }
}

impl ::quorvel::register::property::Var for Meters {
    fn get_property(&self) -> <Self as ::quorvel::meta::VerevConvert>::Via {
        ::quorvel::meta::ToVerev::to_verev(self)
    }
    fn set_property(&mut self, value: <Self as ::quorvel::meta::VerevConvert>::Via) {
        *self = ::quorvel::meta::FromVerev::from_verev(value);
    }
    fn var_hint() -> ::quorvel::meta::PropertyHintInfo {
        <f64 as ::quorvel::register::property::Var>::var_hint()
    }
}

impl ::quorvel::register::property::Export for Meters {}
