//! How the engine may call a registered method.

use std::fmt;
use std::ops::BitOr;

#[derive(Clone, Copy, PartialEq, Eq)]
pub struct MethodFlags {
    ord: u64,
}

impl MethodFlags {
    pub const NORMAL: Self = Self { ord: 1 };
    pub const EDITOR: Self = Self { ord: 2 };
    pub const CONST: Self = Self { ord: 4 };
    pub const VIRTUAL: Self = Self { ord: 8 };
    pub const VARARG: Self = Self { ord: 16 };
    pub const STATIC: Self = Self { ord: 32 };

    pub fn ord(self) -> u64 {
        self.ord
    }

    pub fn contains(self, other: Self) -> bool {
        self.ord & other.ord == other.ord
    }
}

impl BitOr for MethodFlags {
    type Output = Self;
    fn bitor(self, rhs: Self) -> Self {
        Self { ord: self.ord | rhs.ord }
    }
}

impl fmt::Debug for MethodFlags {
    fn fmt(&self, f: &mut fmt::Formatter<'_>) -> fmt::Result {
        let names = [
            (Self::NORMAL, "NORMAL"),
            (Self::EDITOR, "EDITOR"),
            (Self::CONST, "CONST"),
            (Self::VIRTUAL, "VIRTUAL"),
            (Self::VARARG, "VARARG"),
            (Self::STATIC, "STATIC"),
        ];
        let set: Vec<&str> =
            names.iter().filter(|(flag, _)| self.contains(*flag)).map(|(_, n)| *n).collect();
        f.write_str(&set.join(" | "))
    }
}
