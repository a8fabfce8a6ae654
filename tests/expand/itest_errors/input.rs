#[itest]
struct NotAFunction;

#[itest]
fn generic<T>() {}

#[itest]
fn two(a: &TestContext, b: &TestContext) {}

#[itest(slow)]
fn returns() -> bool { true }

#[itest]
fn bounded() where i32: Copy {}

#[itest(slow)]
fn wrong_type(x: i32) {}

#[itest(skip, focus)]
fn both() {}

#[itest]
fn receiver(&self) {}

#[itest]
fn with_lifetime(ctx: &TestContext<'static>) {}

#[itest(skip = true)]
fn valued() {}

#[itest]
fn other_type(x: i32) {}
