//! Engine enumerations and flag sets.

use std::ops::BitOr;

mod method_flags;
mod property_hint_kinds;
mod property_usage_flags;
pub use method_flags::MethodFlags;
pub use property_usage_flags::PropertyUsageFlags;

/// The kind of a property hint.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub struct PropertyHint {
    ord: i32,
}

impl PropertyHint {
    pub const NONE: Self = Self { ord: 0 };
    pub const RANGE: Self = Self { ord: 1 };
    pub const ENUM: Self = Self { ord: 2 };
    pub const FLAGS: Self = Self { ord: 6 };

    pub fn ord(self) -> i32 {
        self.ord
    }
}

impl BitOr for PropertyHint {
    type Output = Self;
    fn bitor(self, rhs: Self) -> Self {
        Self { ord: self.ord | rhs.ord }
    }
}
