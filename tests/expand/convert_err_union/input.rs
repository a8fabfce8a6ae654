#[derive(VerevConvert)]
#[verev(transparent)]
union Bits {
    a: u32,
}

#[derive(Var)]
pub union Word {
    a: u16,
}
