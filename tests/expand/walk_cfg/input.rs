// Conditional compilation is applied before a macro sees its item: `cfg_attr` expands on
// the item, an item configured out is gone, and a derive sees its fields configured.
#[cfg_attr(all(unix, not(test)), allow(dead_code), doc = "on")]
#[cfg_attr(feature = "never", inline)]
#[verev_dyn]
impl Health for Monster {}

#[cfg(test)]
#[verev_dyn]
impl Health for Tested {}

#[cfg(any(debug_assertions, feature = "x"))]
#[derive(Var)]
#[verev(transparent)]
struct Meters(#[cfg(feature = "metric")] f32, #[cfg_attr(unix, allow(unused))] f64);
