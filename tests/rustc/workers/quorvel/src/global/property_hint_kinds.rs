//! The property hints that the export hints of class fields name.

use super::PropertyHint;

impl PropertyHint {
    pub const EXP_EASING: Self = Self { ord: 4 };
    pub const LAYERS_2D_RENDER: Self = Self { ord: 7 };
    pub const LAYERS_2D_PHYSICS: Self = Self { ord: 8 };
    pub const LAYERS_2D_NAVIGATION: Self = Self { ord: 9 };
    pub const LAYERS_3D_RENDER: Self = Self { ord: 10 };
    pub const LAYERS_3D_PHYSICS: Self = Self { ord: 11 };
    pub const LAYERS_3D_NAVIGATION: Self = Self { ord: 12 };
    pub const FILE: Self = Self { ord: 13 };
    pub const DIR: Self = Self { ord: 14 };
    pub const GLOBAL_FILE: Self = Self { ord: 15 };
    pub const GLOBAL_DIR: Self = Self { ord: 16 };
    pub const MULTILINE_TEXT: Self = Self { ord: 18 };
    pub const PLACEHOLDER_TEXT: Self = Self { ord: 20 };
    pub const COLOR_NO_ALPHA: Self = Self { ord: 21 };
}
