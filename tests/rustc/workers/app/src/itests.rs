//! Integration tests as a user writes them.

use crate::framework::TestContext;

#[itest]
fn smoke() {}

#[itest(focus)]
fn vector_length(ctx: &TestContext) {
    assert_eq!(ctx.scene, "main");
}

#[itest(skip)]
fn not_ready(ctx: &crate::framework::TestContext) {
    let _ = ctx;
    panic!("a skipped test must not run");
}

#[itest()]
/// Visibility, qualifiers and attributes are replaced.
#[allow(unused)]
pub(crate) fn with_attributes(#[allow(unused_variables)] ctx: &TestContext) {
    println!("    with_attributes sees scene {}", ctx.scene);
}
