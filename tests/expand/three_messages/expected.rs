compile_error! { "unrecognized key `alpha`" }

compile_error! { "unrecognized key `beta`" }

compile_error! { "unrecognized key `gamma`" }
