// `#[class(no_init)]`: no constructor, no demand for one, and not instantiable. A struct with
// empty braces has no fields, as a unit struct.
#[derive(VerevClass)]
#[class(no_init, base = Node2D)]
pub struct Marker {}
