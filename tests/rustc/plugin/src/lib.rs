// Every macro call here fails: each reports its errors and leaves no code behind that
// would need the runtime library.
#![allow(dead_code)]

use quorvel_macros::{bench, gdextension, itest, verev_dyn, Var};

// Three unrecognised keys: three errors, in the order written.
#[itest(alpha, beta, gamma)]
fn three_keys() {}

#[bench(repeat = 5, warmup)]
fn one_key() {}

/* é and ß count as one column each */ #[itest(zeta)] fn after_wide_chars() {}

#[verev_dyn]
fn not_an_impl_block() {}

#[derive(Clone, quorvel_macros::Var)]
struct TwoFields(u8, u8);

#[derive(::quorvel_macros::Var, Debug)]
struct FromTheRoot(u8, u8);

// The derive sees its fields configured: it counts three fields, not four.
#[derive(quorvel_macros::VerevConvert)]
#[verev(transparent)]
struct ConfiguredFields(
    #[cfg(any())] u8,
    #[cfg(all())] u8,
    #[cfg_attr(unix, allow(unused))] u8,
    u8,
);

#[cfg_attr(all(), itest(configured))]
fn configured_attribute() {}

#[cfg(feature = "never-set")]
#[itest(configured_out)]
fn configured_out() {}

mod nested {
    #[quorvel_macros::itest(inner)]
    fn in_module() {}

    #[derive(super::Var)]
    enum WithData {
        A(u8),
    }
}

// The compiler runs no derive on a function.
#[derive(quorvel_macros::VerevConvert)]
fn not_derivable() {}

// A macro call that fails as a whole: the compiler reports the panic at the call site.
struct Inherent;

#[gdextension]
impl Inherent {}

// A tab counts as one column.
	#[itest(tabbed)]
fn after_tab() {}

// A derive sees the attributes after its derive attribute, also those after another derive.
#[derive(quorvel_macros::VerevConvert)]
#[verev(transparent)]
#[derive(Debug)]
#[verev(transparent)]
struct TwoAttributes(i32);

// An attribute macro sees the attributes after its own, here a second one of its name.
#[allow(unused)]
#[itest(first)]
#[itest(second)]
fn twice() {}
