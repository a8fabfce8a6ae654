compile_error! { "#[verev_dyn] can only be applied on impl blocks" }

compile_error! { "#[verev_dyn] can only be applied on impl blocks" }

compile_error! { "#[verev_dyn] does not support lifetimes or generic parameters" }

compile_error! { "#[verev_dyn] does not support lifetimes or generic parameters" }

compile_error! { "#[verev_dyn] requires a trait; it cannot be applied to inherent impl blocks" }

compile_error! { "#[verev_dyn] requires a trait; it cannot be applied to inherent impl blocks" }
