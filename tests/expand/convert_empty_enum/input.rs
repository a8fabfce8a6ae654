#[derive(VerevConvert, Var)]
#[verev(via = i32)]
enum Never {}

#[derive(VerevConvert, Var)]
#[verev(via = GString)]
enum Nothing {}
