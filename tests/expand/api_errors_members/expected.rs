compile_error! { "#[func]: fn qualifiers are not allowed" }

compile_error! { "#[rpc_func]: fn qualifiers are not allowed" }

compile_error! { "#[signal]: fn qualifiers are not allowed" }

compile_error! { "#[func]: generic fn parameters are not supported" }

compile_error! { "#[func]: with attribute key `gd_self`, the method must have a first parameter of type Gd<Self>" }

compile_error! { "#[rpc_func]: with attribute key `gd_self`, the first parameter must be Gd<Self> (not a `self` receiver)" }

compile_error! { "return types in #[signal] are not supported" }

compile_error! { "return types in #[signal] are not supported" }

compile_error! { "#[signal] must not have a body; declare the function with a semicolon" }

compile_error! { "#[signal]: #[signal] is not currently supported in secondary impl blocks" }

compile_error! { "#[func_rpc]: #[rpc] is not currently supported in secondary impl blocks" }

compile_error! { "#[constant]: #[constant] can only be used on associated constant" }

compile_error! { "#[func] and #[rpc] can only be used on functions" }

compile_error! { "#[func] and #[rpc] can only be used on functions" }

compile_error! { "#[signal] can only be used on functions" }

compile_error! { "exported constant must have initializer" }

compile_error! { "#[func]: fn qualifiers are not allowed" }

compile_error! { "`#[rpc(config = ...)]` is mutually exclusive with any other parameters(`any_peer`, `reliable`, `call_local`, `channel = 0`)" }

compile_error! { "#[rpc] attribute keys [\"any_peer\", \"authority\"] are mutually exclusive" }

compile_error! { "The attributes `func` and `signal` cannot be used in the same declaration" }

compile_error! { "The attributes `signal` and `signal` cannot be used in the same declaration" }

compile_error! { "The attributes `rpc_func` and `constant` cannot be used in the same declaration" }

compile_error! { "only a single #[func] attribute allowed" }

compile_error! { "unrecognized key `foo`" }

compile_error! { "unrecognized key `bar`" }

compile_error! { "expected `rename` to be followed by `= expression`" }

compile_error! { "key `virtual` should not have a value" }

compile_error! { "#[func(virtual)] is not allowed for associated (static) functions" }
