//! Where the engine shows and stores a property.

use std::fmt;
use std::ops::BitOr;

#[derive(Clone, Copy, PartialEq, Eq)]
pub struct PropertyUsageFlags {
    ord: u64,
}

impl PropertyUsageFlags {
    pub const NONE: Self = Self { ord: 0 };
    pub const STORAGE: Self = Self { ord: 2 };
    pub const EDITOR: Self = Self { ord: 4 };
    pub const INTERNAL: Self = Self { ord: 8 };
    pub const DEFAULT: Self = Self { ord: 6 };
    pub const READ_ONLY: Self = Self { ord: 1 << 28 };

    pub fn ord(self) -> u64 {
        self.ord
    }
}

impl BitOr for PropertyUsageFlags {
    type Output = Self;
    fn bitor(self, rhs: Self) -> Self {
        Self { ord: self.ord | rhs.ord }
    }
}

impl fmt::Debug for PropertyUsageFlags {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let names = [
            (Self::STORAGE, "STORAGE"),
            (Self::EDITOR, "EDITOR"),
            (Self::INTERNAL, "INTERNAL"),
            (Self::READ_ONLY, "READ_ONLY"),
        ];
        let set: Vec<&str> = names
            .iter()
            .filter(|(flag, _)| self.ord & flag.ord == flag.ord)
            .map(|(_, n)| *n)
            .collect();
        f.write_str(if set.is_empty() { "NONE" } else { "" })?;
        f.write_str(&set.join(" | "))
    }
}
