compile_error! { "#[gdextension] can only be applied to trait impls" }

compile_error! { "#[gdextension] for trait impls requires trait to be `ExtensionLibrary`" }

compile_error! { "#[gdextension] for trait impls requires trait to be `ExtensionLibrary`" }

compile_error! { "#[gdextension] requires Self type to be a simple path" }

compile_error! { "#[gdextension] for does currently not support generic arguments" }

compile_error! { "`impl ExtensionLibrary` must be marked unsafe, to confirm your opt-in to Quorvel's safety model" }

compile_error! { "Cannot specify both `entry_point` and `entry_symbol` in #[gdextension] attribute" }

compile_error! { "unrecognized key `foo`" }

compile_error! { "expected `entry_symbol` to be followed by `= identifier`" }

compile_error! { "expected identifier" }

compile_error! { "expected a single item" }

compile_error! { "duplicate key `entry_symbol`" }

compile_error! { "expected a single item" }

compile_error! { "unrecognized key `foo`" }

compile_error! { "unrecognized key `bar`" }
