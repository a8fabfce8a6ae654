//! Macro calls inside `macro_rules!` bodies: the compiler hands `$crate` over as an
//! identifier and a fragment inside a group without delimiters.

/// Called through `$crate` by the generated test.
pub fn helper() -> u32 {
    7
}

macro_rules! test_calling_helper {
    ($name:ident) => {
        #[itest]
        fn $name() {
            assert_eq!($crate::from_macros::helper(), 7);
        }
    };
}
test_calling_helper!(crate_path);

macro_rules! repeated_bench {
    ($name:ident, $n:literal) => {
        #[bench(repeat = $n)]
        fn $name() -> u32 {
            $crate::common::count_run();
            1
        }
    };
}
repeated_bench!(fragment_repeat, 3);
