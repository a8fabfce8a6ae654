#[itest]
fn smoke() {}

#[itest(focus)]
fn vector_length(ctx: &TestContext) {
    assert_eq!(1, 1);
}

#[itest(skip)]
fn skipped(ctx: &crate::framework::TestContext) {}

#[itest()]
/// Doc comments, attributes, visibility and qualifiers are not emitted.
#[allow(unused)]
pub(crate) async unsafe fn qualified() {
    let _x = 1;
}

#[itest(focus,)]
fn by_value(#[allow(unused_mut)] mut ctx: TestContext) {}

#[itest]
fn declared_only();
