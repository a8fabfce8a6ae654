//! `dump_tokens::dump! { ... }` writes the tokens the compiler hands to the macro, one line
//! each, in the format of `quorvel-expand --tokens`, to `$DUMP_DIR/<calling file>.tokens`.
//! The calling file holds a case's text after one line that opens the macro, so lines are
//! shown one less than the compiler counts them.

use proc_macro::{Delimiter, Spacing, Span, TokenStream, TokenTree};
use std::fmt::Write;

fn pos(s: Span) -> String {
    format!("{}:{}", s.line() - 1, s.column())
}

fn walk(ts: TokenStream, out: &mut String) {
    // Iterative, so that deep nesting cannot overflow the macro's stack.
    let mut stack = vec![(ts.into_iter(), None::<(Span, char)>)];
    while let Some((iter, _)) = stack.last_mut() {
        let Some(t) = iter.next() else {
            if let Some((span, close)) = stack.pop().unwrap().1 {
                writeln!(out, "{} close {}", pos(span), close).unwrap();
            }
            continue;
        };
        match t {
            TokenTree::Ident(i) => writeln!(out, "{} ident {}", pos(i.span()), i).unwrap(),
            TokenTree::Punct(p) => {
                let spacing = if p.spacing() == Spacing::Joint { "joint" } else { "alone" };
                writeln!(out, "{} punct {} {}", pos(p.span()), p.as_char(), spacing).unwrap()
            }
            TokenTree::Literal(l) => writeln!(out, "{} literal {}", pos(l.span()), l).unwrap(),
            TokenTree::Group(g) => {
                let (open, close) = match g.delimiter() {
                    Delimiter::Parenthesis => ('(', ')'),
                    Delimiter::Bracket => ('[', ']'),
                    Delimiter::Brace => ('{', '}'),
                    Delimiter::None => ('?', '?'),
                };
                writeln!(out, "{} open {}", pos(g.span_open()), open).unwrap();
                stack.push((g.stream().into_iter(), Some((g.span_close(), close))));
            }
        }
    }
}

#[proc_macro]
pub fn dump(input: TokenStream) -> TokenStream {
    let mut out = String::new();
    walk(input, &mut out);
    let file = Span::call_site().file();
    let name = std::path::Path::new(&file).file_name().unwrap().to_string_lossy().into_owned();
    let dir = std::env::var("DUMP_DIR").expect("DUMP_DIR");
    std::fs::write(format!("{dir}/{name}.tokens"), out).unwrap();
    TokenStream::new()
}
