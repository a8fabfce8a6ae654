// Every macro call here fails: each reports its errors and leaves no code behind that
// would need the runtime library.
#![allow(dead_code)]

use quorvel_macros::{bench, itest, verev_dyn, Var};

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

mod nested {
    #[quorvel_macros::itest(inner)]
    fn in_module() {}

    #[derive(super::Var)]
    enum WithData {
        A(u8),
    }
}
