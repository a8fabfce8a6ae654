compile_error! { "#[verev_api] for trait impls requires a virtual method trait (trait name should start with 'I')" }

compile_error! { "#[verev_api] for trait impls requires a virtual method trait (trait name should start with 'I')" }

compile_error! { "#[verev_api] for does currently not support generic arguments" }

compile_error! { "#[verev_api] for does currently not support generic arguments" }
