compile_error! { "#[itest] can only be applied to functions" }

compile_error! { "#[itest] function must have one of these signatures:\n  fn generic() { ... }\n  fn generic(ctx: &TestContext) { ... }" }

compile_error! { "#[itest] function must have one of these signatures:\n  fn two() { ... }\n  fn two(ctx: &TestContext) { ... }" }

compile_error! { "#[itest] function must have one of these signatures:\n  fn returns() { ... }\n  fn returns(ctx: &TestContext) { ... }" }

compile_error! { "#[itest] function must have one of these signatures:\n  fn bounded() { ... }\n  fn bounded(ctx: &TestContext) { ... }" }

compile_error! { "unrecognized key `slow`" }

compile_error! { "#[itest]: keys `skip` and `focus` are mutually exclusive" }

compile_error! { "#[itest] function must have one of these signatures:\n  fn receiver() { ... }\n  fn receiver(ctx: &TestContext) { ... }" }

compile_error! { "#[itest] function must have one of these signatures:\n  fn with_lifetime() { ... }\n  fn with_lifetime(ctx: &TestContext) { ... }" }

compile_error! { "key `skip` should not have a value" }

compile_error! { "#[itest] function must have one of these signatures:\n  fn other_type() { ... }\n  fn other_type(ctx: &TestContext) { ... }" }
