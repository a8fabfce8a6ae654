// The derives of this library leave the derive lists; the other derives stay. Each derive's
// output follows the item, in list order, also across two derive attributes.
#[derive(Clone, VerevConvert, Copy)]
#[derive(quorvel::prelude::Export, Debug)]
#[verev(transparent)]
struct Meters(f64);

#[derive(Var)]
#[verev(transparent)]
pub struct Only(f64);
