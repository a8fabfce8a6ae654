// `rename` changes only the engine class name; every generated name follows the struct. An
// ASCII name is allocated from a C-string literal, any other from a string literal.
#[derive(VerevClass)]
#[class(rename = Other, no_init)]
struct Foo;

#[derive(VerevClass)]
#[class(no_init)]
struct Bär;

#[derive(VerevClass)]
#[class(rename = Zoë, no_init)]
struct Zoe;

// A raw identifier names the class by its name without `r#`.
#[derive(VerevClass)]
#[class(no_init)]
struct r#Raw;
