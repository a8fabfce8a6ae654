#[derive(Debug, VerevConvert, Clone, Var)]
#[verev(transparent)]
pub struct Health {
    pub value: Vec<f32>,
}
