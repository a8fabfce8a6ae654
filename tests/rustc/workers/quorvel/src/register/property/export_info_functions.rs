//! The hints that `#[export(...)]` asks for: each gives the hint and its hint string.

use crate::builtin::GString;
use crate::global::PropertyHint;
use crate::meta::PropertyHintInfo;

fn info(hint: PropertyHint, hint_string: impl Into<String>) -> PropertyHintInfo {
    PropertyHintInfo { hint, hint_string: GString::from(hint_string.into()) }
}

/// A number that a range hint can name: min, max and step share one type.
pub trait RangeNumber: std::fmt::Display {}
macro_rules! range_numbers { ($($ty:ty),*) => { $(impl RangeNumber for $ty {})* }; }
range_numbers!(i8, i16, i32, i64, u8, u16, u32, u64, f32, f64);

#[allow(clippy::too_many_arguments)]
pub fn export_range<N: RangeNumber>(
    min: N,
    max: N,
    step: Option<N>,
    or_greater: bool,
    or_less: bool,
    exp: bool,
    radians_as_degrees: bool,
    degrees: bool,
    hide_slider: bool,
    suffix: Option<String>,
) -> PropertyHintInfo {
    let mut parts = vec![min.to_string(), max.to_string()];
    if let Some(step) = step {
        parts.push(step.to_string());
    }
    let flags = [
        (or_greater, "or_greater"),
        (or_less, "or_less"),
        (exp, "exp"),
        (radians_as_degrees, "radians_as_degrees"),
        (degrees, "degrees"),
        (hide_slider, "hide_slider"),
    ];
    parts.extend(flags.iter().filter(|(on, _)| *on).map(|(_, name)| name.to_string()));
    if let Some(suffix) = suffix {
        parts.push(format!("suffix:{suffix}"));
    }
    info(PropertyHint::RANGE, parts.join(","))
}

fn key_values(entries: &[(&str, Option<i64>)]) -> String {
    let parts: Vec<String> = entries
        .iter()
        .map(|(key, value)| match value {
            Some(v) => format!("{key}:{v}"),
            None => key.to_string(),
        })
        .collect();
    parts.join(",")
}

pub fn export_enum(variants: &[(&str, Option<i64>)]) -> PropertyHintInfo {
    info(PropertyHint::ENUM, key_values(variants))
}

pub fn export_flags(bits: &[(&str, Option<i64>)]) -> PropertyHintInfo {
    info(PropertyHint::FLAGS, key_values(bits))
}

pub fn export_exp_easing(attenuation: bool, positive_only: bool) -> PropertyHintInfo {
    let names = [(attenuation, "attenuation"), (positive_only, "positive_only")];
    let set: Vec<&str> = names.iter().filter(|(on, _)| *on).map(|(_, n)| *n).collect();
    info(PropertyHint::EXP_EASING, set.join(","))
}

pub fn export_flags_2d_render() -> PropertyHintInfo {
    info(PropertyHint::LAYERS_2D_RENDER, "")
}
pub fn export_flags_2d_physics() -> PropertyHintInfo {
    info(PropertyHint::LAYERS_2D_PHYSICS, "")
}
pub fn export_flags_2d_navigation() -> PropertyHintInfo {
    info(PropertyHint::LAYERS_2D_NAVIGATION, "")
}
pub fn export_flags_3d_render() -> PropertyHintInfo {
    info(PropertyHint::LAYERS_3D_RENDER, "")
}
pub fn export_flags_3d_physics() -> PropertyHintInfo {
    info(PropertyHint::LAYERS_3D_PHYSICS, "")
}
pub fn export_flags_3d_navigation() -> PropertyHintInfo {
    info(PropertyHint::LAYERS_3D_NAVIGATION, "")
}

pub fn export_file_inner(global: bool, filter: impl AsRef<str>) -> PropertyHintInfo {
    let hint = if global { PropertyHint::GLOBAL_FILE } else { PropertyHint::FILE };
    info(hint, filter.as_ref())
}
pub fn export_dir() -> PropertyHintInfo {
    info(PropertyHint::DIR, "")
}
pub fn export_global_dir() -> PropertyHintInfo {
    info(PropertyHint::GLOBAL_DIR, "")
}

pub fn export_multiline() -> PropertyHintInfo {
    info(PropertyHint::MULTILINE_TEXT, "")
}
pub fn export_placeholder(placeholder: impl AsRef<str>) -> PropertyHintInfo {
    info(PropertyHint::PLACEHOLDER_TEXT, placeholder.as_ref())
}
pub fn export_color_no_alpha() -> PropertyHintInfo {
    info(PropertyHint::COLOR_NO_ALPHA, "")
}
