#[derive(VerevConvert)]
#[verev(via = i32)]
enum IntKeyword {
    r#match,
    Other,
}
