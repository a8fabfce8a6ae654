//! Macro calls inside `macro_rules!` bodies: the compiler hands `$crate` over as an
//! identifier and a fragment inside a group without delimiters (a literal as an attribute
//! value, a trait path with or without generic arguments).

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

/// A class whose trait relations a macro writes.
pub struct Gauge {
    pub level: u8,
}

macro_rules! dyn_relation {
    ($tr:path, $class:ty, $item:ty) => {
        #[verev_dyn]
        impl $tr for $class {
            type Item = $item;
            fn first(&self) -> Option<&$item> {
                Some(&self.level)
            }
        }
    };
}
dyn_relation!(crate::dyn_traits::Container, Gauge, u8);

macro_rules! keyed_relation {
    ($tr:path, $class:ty) => {
        #[verev_dyn]
        impl $tr for $class {
            type Item = u32;
            fn label(&self, key: u16) -> u32 {
                u32::from(self.level) + u32::from(key)
            }
        }
    };
}
keyed_relation!(crate::dyn_traits::Keyed<u16>, Gauge);

macro_rules! flagged_test {
    ($name:ident, $($flag:meta),*) => {
        #[itest($($flag),*)]
        fn $name() {
            panic!("a skipped test must not run");
        }
    };
}
flagged_test!(skipped_by_fragment, skip);

macro_rules! scene_test {
    ($name:ident, $ctx:ty) => {
        #[itest]
        fn $name(ctx: $ctx) {
            assert_eq!(ctx.scene, "main");
        }
    };
}
scene_test!(context_from_fragment, &crate::framework::TestContext);
