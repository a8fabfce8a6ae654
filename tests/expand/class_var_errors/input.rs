// Malformed `#[var]` attributes: each ends its derive with the error at the offending token.
#[derive(VerevClass)]
struct S0 {
    #[var(get = a b)]
    field: i32,
}

#[derive(VerevClass)]
struct S1 {
    #[var(set = 1)]
    field: i32,
}

#[derive(VerevClass)]
struct S2 {
    #[var(get = "name")]
    field: i32,
}

#[derive(VerevClass)]
struct S3 {
    #[var(hint)]
    field: i32,
}

#[derive(VerevClass)]
struct S4 {
    #[var(hint = RANGE, hint_string)]
    field: i32,
}

#[derive(VerevClass)]
struct S5 {
    #[var(hint_string = "0,10")]
    field: i32,
}

#[derive(VerevClass)]
struct S6 {
    #[var(usage_flags = EDITOR)]
    field: i32,
}

#[derive(VerevClass)]
struct S7 {
    #[var(usage_flags = [EDITOR, 1])]
    field: i32,
}

#[derive(VerevClass)]
struct S8 {
    #[var(get, default = 1, set, other)]
    field: i32,
}

#[derive(VerevClass)]
struct S9 {
    #[var(usage_flags = (EDITOR))]
    field: i32,
}

#[derive(VerevClass)]
struct S10 {
    #[var]
    #[var(get)]
    field: i32,
}
