//! The floor of the expansion benchmark: a macro table that does nothing but hand over
//! precomputed output. Each call is found by its call site (line and column) and its
//! macro's name in `CALLS`, sorted by call site, and its output text becomes tokens with
//! one `TokenStream::from_str`.

extern crate proc_macro;

use proc_macro::{Span, TokenStream};
use std::str::FromStr;

// `static CALLS: &[(u32, u32, &str, &str)]`: line, column, macro name, output text.
include!("calls.rs");

fn answer(name: &str) -> TokenStream {
    let site = Span::call_site();
    let key = (site.line() as u32, site.column() as u32);
    match CALLS.binary_search_by_key(&key, |c| (c.0, c.1)) {
        Ok(i) if CALLS[i].2 == name => TokenStream::from_str(CALLS[i].3).expect("output lexes"),
        _ => panic!("no output of {name} recorded for the call at {}:{}", key.0, key.1),
    }
}

#[proc_macro_derive(VerevClass, attributes(class, base, hint, var, export, init))]
pub fn derive_verev_class(_input: TokenStream) -> TokenStream {
    answer("VerevClass")
}

#[proc_macro_attribute]
pub fn verev_api(_meta: TokenStream, _input: TokenStream) -> TokenStream {
    answer("verev_api")
}

#[proc_macro_attribute]
pub fn verev_dyn(_meta: TokenStream, _input: TokenStream) -> TokenStream {
    answer("verev_dyn")
}

#[proc_macro_derive(VerevConvert, attributes(verev))]
pub fn derive_verev_convert(_input: TokenStream) -> TokenStream {
    answer("VerevConvert")
}

#[proc_macro_derive(Var, attributes(verev))]
pub fn derive_var(_input: TokenStream) -> TokenStream {
    answer("Var")
}

#[proc_macro_derive(Export, attributes(verev))]
pub fn derive_export(_input: TokenStream) -> TokenStream {
    answer("Export")
}

#[proc_macro_attribute]
pub fn itest(_meta: TokenStream, _input: TokenStream) -> TokenStream {
    answer("itest")
}

#[proc_macro_attribute]
pub fn bench(_meta: TokenStream, _input: TokenStream) -> TokenStream {
    answer("bench")
}

#[proc_macro_attribute]
pub fn gdextension(_meta: TokenStream, _input: TokenStream) -> TokenStream {
    answer("gdextension")
}
