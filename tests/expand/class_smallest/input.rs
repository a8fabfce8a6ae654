// The smallest class: a unit struct without `#[class]`. Its base is `RefCounted`, its
// constructor is the user's (so the derive demands one exists), and it registers as
// instantiable.
#[derive(VerevClass)]
struct Foo;
