#![doc = include_str!("../docs/crate.md")]

// The macros themselves are written in C++ (the core, built by `build.rs`); this crate
// declares them to the compiler, and `bridge` hands each call to the core and its answer
// back to the compiler.

extern crate proc_macro;

// The bridge, compiled by build.rs as an optimized library when it can, else here (and for
// rustdoc, which is not told where that library is).
#[cfg(all(quorvel_bridge_library, not(doc)))]
extern crate quorvel_macros_bridge as bridge;
#[cfg(any(not(quorvel_bridge_library), doc))]
mod bridge;

use bridge::expand;
use proc_macro::TokenStream;

// The macro table, in the core's order (the index is the macro's number on the wire).

#[doc = include_str!("../docs/derive_verev_class.md")]
#[proc_macro_derive(VerevClass, attributes(class, base, hint, var, export, init))]
pub fn derive_verev_class(input: TokenStream) -> TokenStream {
    expand(0, TokenStream::new(), input)
}

#[doc = include_str!("../docs/verev_api.md")]
#[proc_macro_attribute]
pub fn verev_api(meta: TokenStream, input: TokenStream) -> TokenStream {
    expand(1, meta, input)
}

#[doc = include_str!("../docs/verev_dyn.md")]
#[proc_macro_attribute]
pub fn verev_dyn(meta: TokenStream, input: TokenStream) -> TokenStream {
    expand(2, meta, input)
}

#[doc = include_str!("../docs/derive_verev_convert.md")]
#[proc_macro_derive(VerevConvert, attributes(verev))]
pub fn derive_verev_convert(input: TokenStream) -> TokenStream {
    expand(3, TokenStream::new(), input)
}

#[doc = include_str!("../docs/derive_var.md")]
#[proc_macro_derive(Var, attributes(verev))]
pub fn derive_var(input: TokenStream) -> TokenStream {
    expand(4, TokenStream::new(), input)
}

#[doc = include_str!("../docs/derive_export.md")]
#[proc_macro_derive(Export, attributes(verev))]
pub fn derive_export(input: TokenStream) -> TokenStream {
    expand(5, TokenStream::new(), input)
}

#[doc = include_str!("../docs/itest.md")]
#[proc_macro_attribute]
pub fn itest(meta: TokenStream, input: TokenStream) -> TokenStream {
    expand(6, meta, input)
}

#[doc = include_str!("../docs/bench.md")]
#[proc_macro_attribute]
pub fn bench(meta: TokenStream, input: TokenStream) -> TokenStream {
    expand(7, meta, input)
}

#[doc = include_str!("../docs/gdextension.md")]
#[proc_macro_attribute]
pub fn gdextension(meta: TokenStream, input: TokenStream) -> TokenStream {
    expand(8, meta, input)
}

/// For the compiler tests only: `__mixed_site_check!(x)` is `{ let x = 2; (x, x) }`, decoded
/// from a plan as the core would write it (see the bridge).
#[cfg(feature = "hygiene-check")]
#[proc_macro]
pub fn __mixed_site_check(input: TokenStream) -> TokenStream {
    bridge::mixed_site_check(input)
}
