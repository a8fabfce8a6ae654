// An empty generic parameter list declares no parameter: the compiler takes `Empty<>` as
// `Empty`, and so does the derive.
#[derive(VerevClass)]
#[class(no_init)]
struct Empty<> {}
