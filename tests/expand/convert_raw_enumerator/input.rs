#[derive(VerevConvert, Var)]
#[verev(via = GString)]
enum Keyword {
    r#type,
    Plain,
}

#[derive(Var)]
#[verev(via = i32)]
enum IntKeyword {
    r#match,
    Other,
}
