compile_error! { "#[bench] can only be applied to functions" }

compile_error! { "#[bench] function must have one of these signatures:\n  fn with_param() { ... }" }

compile_error! { "#[bench] function must have one of these signatures:\n  fn generic() { ... }" }

compile_error! { "#[bench] function must have one of these signatures:\n  fn bounded() { ... }" }

compile_error! { "#[bench] function must return a value from its computation, to prevent optimizing the operation away" }

compile_error! { "value for 'repeat' must be unsigned integer literal; found Literal { lit: 100usize }" }

compile_error! { "expected `repeat` to be followed by `= expression`" }

compile_error! { "missing value for 'repeat' (must be unsigned integer literal)" }

compile_error! { "value for 'repeat' must be unsigned integer literal; found extra Literal { lit: 6 }" }

compile_error! { "expected value after `=`" }

compile_error! { "value for 'repeat' must be unsigned integer literal; found Literal { lit: 1_000 }" }

compile_error! { "value for 'repeat' must be unsigned integer literal; found Literal { lit: 18446744073709551616 }" }

compile_error! { "value for 'repeat' must be unsigned integer literal; found Literal { lit: \"100\" }" }

compile_error! { "unrecognized key `warmup`" }
