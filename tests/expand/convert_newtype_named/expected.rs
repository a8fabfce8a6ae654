#[derive(Debug, Clone)]
#[verev(transparent)]
pub struct Health {
    pub value: Vec<f32>,
}

impl ::quorvel::meta::VerevConvert for Health {
    type Via = Vec<f32>;
}

impl ::quorvel::meta::ToVerev for Health {
    type ToVia<'v> = Vec<f32>;
    fn to_verev(&self) -> Vec<f32> {
        ::quorvel::meta::ToVerev::to_verev(&self.value)
    }
}

impl ::quorvel::meta::FromVerev for Health {
    fn try_from_verev(
        via: Vec<f32>
    ) -> ::std::result::Result<Self, ::quorvel::meta::error::ConvertError> {
        Ok(Self { value: via })
    }
}

impl ::quorvel::register::property::Var for Health {
    fn get_property(&self) -> <Self as ::quorvel::meta::VerevConvert>::Via {
        ::quorvel::meta::ToVerev::to_verev(self)
    }
    fn set_property(&mut self, value: <Self as ::quorvel::meta::VerevConvert>::Via) {
        *self = ::quorvel::meta::FromVerev::from_verev(value);
    }
    fn var_hint() -> ::quorvel::meta::PropertyHintInfo {
        <Vec<f32> as ::quorvel::register::property::Var>::var_hint()
    }
}
