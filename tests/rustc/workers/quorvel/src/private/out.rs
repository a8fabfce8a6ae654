//! The runtime's diagnostic output.

/// Prints one line, like `println!`.
#[doc(hidden)]
#[macro_export]
macro_rules! __out {
    ($($arg:tt)*) => {
        ::std::println!($($arg)*)
    };
}
pub use crate::__out as out;
