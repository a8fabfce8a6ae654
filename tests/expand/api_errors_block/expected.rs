compile_error! { "#[verev_api] can only be applied on impl blocks" }

compile_error! { "#[verev_api] can only be applied on impl blocks" }

compile_error! { "#[verev_api] can only be applied on impl blocks" }

compile_error! { "#[verev_api] does not support lifetimes or generic parameters" }

compile_error! { "#[verev_api] does not support lifetimes or generic parameters" }

compile_error! { "invalid Self type for #[verev_api] impl" }

compile_error! { "#[verev_api] on a trait implementation currently does not support any parameters" }

compile_error! { "unrecognized key `foo`" }

compile_error! { "unrecognized key `bar`" }

compile_error! { "key `secondary` should not have a value" }

compile_error! { "duplicate key `secondary`" }

compile_error! { "#[verev_api] for does currently not support generic arguments" }
