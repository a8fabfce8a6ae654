pub fn smoke(__unused_context: &crate::framework::TestContext) {
    {}
}

::quorvel::sys::plugin_add!(
    __VEREV_ITEST in crate::framework;
    crate::framework::RustTestCase {
        name: "smoke",
        skipped: false,
        focused: false,
        file: std::file!(),
        line: std::line!(),
        function: smoke,
    }
);

pub fn vector_length(ctx: &TestContext) {
    {
        assert_eq!(1, 1);
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_ITEST in crate::framework;
    crate::framework::RustTestCase {
        name: "vector_length",
        skipped: false,
        focused: true,
        file: std::file!(),
        line: std::line!(),
        function: vector_length,
    }
);

pub fn skipped(ctx: &crate::framework::TestContext) {
    {}
}

::quorvel::sys::plugin_add!(
    __VEREV_ITEST in crate::framework;
    crate::framework::RustTestCase {
        name: "skipped",
        skipped: true,
        focused: false,
        file: std::file!(),
        line: std::line!(),
        function: skipped,
    }
);

pub fn qualified(__unused_context: &crate::framework::TestContext) {
    {
        let _x = 1;
    }
}

::quorvel::sys::plugin_add!(
    __VEREV_ITEST in crate::framework;
    crate::framework::RustTestCase {
        name: "qualified",
        skipped: false,
        focused: false,
        file: std::file!(),
        line: std::line!(),
        function: qualified,
    }
);

pub fn by_value(#[allow(unused_mut)] mut ctx: TestContext) {
    {}
}

::quorvel::sys::plugin_add!(
    __VEREV_ITEST in crate::framework;
    crate::framework::RustTestCase {
        name: "by_value",
        skipped: false,
        focused: true,
        file: std::file!(),
        line: std::line!(),
        function: by_value,
    }
);

pub fn declared_only(__unused_context: &crate::framework::TestContext) {
    {}
}

::quorvel::sys::plugin_add!(
    __VEREV_ITEST in crate::framework;
    crate::framework::RustTestCase {
        name: "declared_only",
        skipped: false,
        focused: false,
        file: std::file!(),
        line: std::line!(),
        function: declared_only,
    }
);
