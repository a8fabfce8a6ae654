#![doc = include_str!("../docs/crate.md")]

// The macros themselves are written in C++ (the core, built by `build.rs`); this crate
// declares them to the compiler, hands each call's tokens to the core in one buffer and
// turns the answer back into tokens (host/abi/README.md describes the buffers). Spans
// travel as small ids into a table that lives for one call: id 0 is the call site, id `n`
// the `n`-th span handed over. A panic of the core becomes a panic of the macro with the
// same message.

extern crate proc_macro;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

mod ffi {
    extern "C" {
        pub fn quorvel_run(input: *const u8, len: usize, out: *mut *mut u8, out_len: *mut usize) -> i32;
        pub fn quorvel_free(buffer: *mut u8, len: usize);
    }
}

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

// ---- one macro call --------------------------------------------------------------------

const END: u8 = 0;
const IDENT: u8 = 1;
const RAW_IDENT: u8 = 2;
const PUNCT: u8 = 3;
const LITERAL: u8 = 4;
const GROUP: u8 = 5;
const STATUS_OK: u8 = 0;
const STATUS_PANIC: u8 = 1;

fn expand(macro_index: u8, meta: TokenStream, input: TokenStream) -> TokenStream {
    let mut enc =
        Encoder { buf: Vec::with_capacity(4096), spans: Vec::new(), kept: Vec::new() };
    enc.buf.push(macro_index);
    enc.stream(meta);
    enc.stream(input);

    let mut out: *mut u8 = std::ptr::null_mut();
    let mut out_len: usize = 0;
    // SAFETY: the input is a live buffer of its length; the core writes one buffer that it
    // allocated into `out` and its length into `out_len`, or leaves `out` null.
    let status = unsafe { ffi::quorvel_run(enc.buf.as_ptr(), enc.buf.len(), &mut out, &mut out_len) };
    if out.is_null() {
        panic!("the macro core ran out of memory (status {status})");
    }
    // SAFETY: `out` points to `out_len` bytes owned by the core until quorvel_free.
    let answer = unsafe { std::slice::from_raw_parts(out, out_len) }.to_vec();
    unsafe { ffi::quorvel_free(out, out_len) };

    let call_site = Span::call_site();
    let mut decoder =
        Decoder { buf: &answer, pos: 0, spans: &enc.spans, kept: &enc.kept, call_site };
    match decoder.output() {
        Ok(tokens) => tokens,
        Err(message) => panic!("{}", message),
    }
}

struct Encoder {
    buf: Vec<u8>,
    spans: Vec<Span>,
    // Input literals whose text the compiler does not read back: it makes CR LF a line end
    // before it lexes a text, so a literal continued over CR CR LF (whose CR LF is left after
    // the file's own normalization) does not parse. An output literal of such a text is made
    // from the input literal instead.
    kept: Vec<(String, Literal)>,
}

impl Encoder {
    fn span(&mut self, span: Span) {
        if self.spans.len() >= (MIXED_SITE - 1) as usize {
            panic!("the macro input holds more tokens than the span table can number");
        }
        self.spans.push(span);
        self.u32(self.spans.len() as u32);
    }

    fn u32(&mut self, v: u32) {
        self.buf.extend_from_slice(&v.to_le_bytes());
    }

    fn text(&mut self, text: &str) {
        self.u32(text.len() as u32);
        self.buf.extend_from_slice(text.as_bytes());
    }

    // Iterative, so that deeply nested groups cannot overflow the stack.
    fn stream(&mut self, stream: TokenStream) {
        let mut stack = vec![stream.into_iter()];
        while let Some(top) = stack.last_mut() {
            match top.next() {
                None => {
                    self.buf.push(END);
                    stack.pop();
                }
                Some(TokenTree::Ident(ident)) => {
                    let text = ident.to_string();
                    match text.strip_prefix("r#") {
                        Some(name) => {
                            self.buf.push(RAW_IDENT);
                            self.span(ident.span());
                            self.text(name);
                        }
                        None => {
                            self.buf.push(IDENT);
                            self.span(ident.span());
                            self.text(&text);
                        }
                    }
                }
                Some(TokenTree::Punct(punct)) => {
                    self.buf.push(PUNCT);
                    self.span(punct.span());
                    self.buf.push(punct.as_char() as u8);
                    self.buf.push(matches!(punct.spacing(), Spacing::Joint) as u8);
                }
                Some(TokenTree::Literal(literal)) => {
                    self.buf.push(LITERAL);
                    self.span(literal.span());
                    let text = literal.to_string();
                    self.text(&text);
                    if text.contains('\r') {
                        self.kept.push((text, literal));
                    }
                }
                Some(TokenTree::Group(group)) => {
                    self.buf.push(GROUP);
                    self.buf.push(match group.delimiter() {
                        Delimiter::Parenthesis => 0,
                        Delimiter::Brace => 1,
                        Delimiter::Bracket => 2,
                        Delimiter::None => 3,
                    });
                    self.span(group.span_open());
                    self.span(group.span_close());
                    self.span(group.span());
                    let inner = group.stream().into_iter();
                    stack.push(inner);
                }
            }
        }
    }
}

struct Decoder<'a> {
    buf: &'a [u8],
    pos: usize,
    spans: &'a [Span],
    kept: &'a [(String, Literal)],
    call_site: Span,
}

struct Frame {
    delimiter: Delimiter,
    span: Span,
    trees: Vec<TokenTree>,
}

impl<'a> Decoder<'a> {
    fn output(&mut self) -> Result<TokenStream, String> {
        match self.u8()? {
            STATUS_OK => {
                let tokens = self.stream()?;
                if self.pos != self.buf.len() {
                    return Err(self.malformed("unexpected bytes after the end"));
                }
                Ok(tokens)
            }
            // The core's own message, verbatim: it is what the user sees.
            STATUS_PANIC => Err(self.text()?.to_owned()),
            other => Err(self.malformed(&format!("status {other} is unknown"))),
        }
    }

    fn malformed(&self, what: &str) -> String {
        format!("malformed macro output: {what} at byte {}", self.pos)
    }

    fn u8(&mut self) -> Result<u8, String> {
        let b = *self.buf.get(self.pos).ok_or_else(|| self.malformed("buffer ends early"))?;
        self.pos += 1;
        Ok(b)
    }

    fn u32(&mut self) -> Result<u32, String> {
        let bytes = self
            .buf
            .get(self.pos..self.pos + 4)
            .ok_or_else(|| self.malformed("buffer ends early"))?;
        self.pos += 4;
        Ok(u32::from_le_bytes([bytes[0], bytes[1], bytes[2], bytes[3]]))
    }

    fn text(&mut self) -> Result<&'a str, String> {
        let len = self.u32()? as usize;
        let bytes = self
            .buf
            .get(self.pos..self.pos.saturating_add(len))
            .ok_or_else(|| self.malformed("text runs past the end"))?;
        self.pos += len;
        std::str::from_utf8(bytes).map_err(|_| self.malformed("text is not UTF-8"))
    }

    fn span(&mut self) -> Result<Span, String> {
        let id = self.u32()?;
        Ok(resolve_span(id, self.spans, self.call_site))
    }

    // Iterative, like the encoder.
    fn stream(&mut self) -> Result<TokenStream, String> {
        let mut stack =
            vec![Frame { delimiter: Delimiter::None, span: self.call_site, trees: Vec::new() }];
        loop {
            let tree: TokenTree = match self.u8()? {
                END => {
                    let frame = stack.pop().expect("a frame is open");
                    let stream: TokenStream = frame.trees.into_iter().collect();
                    match stack.last_mut() {
                        None => return Ok(stream),
                        Some(parent) => {
                            let mut group = Group::new(frame.delimiter, stream);
                            group.set_span(frame.span);
                            parent.trees.push(group.into());
                            continue;
                        }
                    }
                }
                tag @ (IDENT | RAW_IDENT) => {
                    let span = self.span()?;
                    let name = self.text()?;
                    if tag == RAW_IDENT {
                        Ident::new_raw(name, span).into()
                    } else {
                        Ident::new(name, span).into()
                    }
                }
                PUNCT => {
                    let span = self.span()?;
                    let ch = self.u8()? as char;
                    let spacing = if self.u8()? == 1 { Spacing::Joint } else { Spacing::Alone };
                    let mut punct = Punct::new(ch, spacing);
                    punct.set_span(span);
                    punct.into()
                }
                LITERAL => {
                    let span = self.span()?;
                    let text = self.text()?;
                    let kept = || self.kept.iter().find(|(t, _)| t == text).map(|(_, l)| l.clone());
                    let mut literal: Literal = text.parse().ok().or_else(kept).ok_or_else(|| {
                        self.malformed(&format!("`{}` is not a literal", shown(text)))
                    })?;
                    literal.set_span(span);
                    literal.into()
                }
                GROUP => {
                    let delimiter = match self.u8()? {
                        0 => Delimiter::Parenthesis,
                        1 => Delimiter::Brace,
                        2 => Delimiter::Bracket,
                        3 => Delimiter::None,
                        d => return Err(self.malformed(&format!("delimiter {d} is unknown"))),
                    };
                    let _open = self.span()?;
                    let _close = self.span()?;
                    let span = self.span()?;
                    stack.push(Frame { delimiter, span, trees: Vec::new() });
                    continue;
                }
                tag => return Err(self.malformed(&format!("tag {tag} is unknown"))),
            };
            stack.last_mut().expect("a frame is open").trees.push(tree);
        }
    }
}

// ---- mixed-site spans ------------------------------------------------------------------

// A span id with bit 31 set is mixed-site: `MIXED_SITE` alone is `Span::mixed_site()`,
// `MIXED_SITE | n` is `Span::mixed_site().located_at(span n)`. The other ids are the call
// site (0) and the spans handed over (n).
const MIXED_SITE: u32 = 1 << 31;

/// Text as a message quotes it: printable characters as they are, `\t` `\n` `\r` by name,
/// every other unprintable character (NUL, a byte order mark) as `\u{..}`.
fn shown(text: &str) -> String {
    let mut out = String::with_capacity(text.len());
    for c in text.chars() {
        match c {
            '\t' | '\n' | '\r' => out.extend(c.escape_default()),
            ' '..='~' => out.push(c),
            _ if c.escape_debug().count() == 1 => out.push(c),
            _ => out.extend(c.escape_unicode()),
        }
    }
    out
}

fn resolve_span(id: u32, spans: &[Span], call_site: Span) -> Span {
    let at = match (id & !MIXED_SITE) as usize {
        0 => call_site,
        n => spans.get(n - 1).copied().unwrap_or(call_site),
    };
    if id & MIXED_SITE == 0 {
        at
    } else if id == MIXED_SITE {
        Span::mixed_site()
    } else {
        Span::mixed_site().located_at(at)
    }
}

/// For the compiler tests only: `__mixed_site_check!(x)` is `{ let x = 2; (x, x) }`, decoded
/// from a wire answer as the core would write it. The `let` binds `x` at the mixed-site
/// span, the tuple's first `x` is the caller's own token and must not see that binding,
/// the second is mixed-site located at the caller's token and must.
#[cfg(feature = "hygiene-check")]
#[proc_macro]
pub fn __mixed_site_check(input: TokenStream) -> TokenStream {
    let name = match input.clone().into_iter().next() {
        Some(TokenTree::Ident(ident)) => ident.to_string(),
        _ => panic!("__mixed_site_check! takes one identifier"),
    };
    let mut caller = Encoder { buf: Vec::new(), spans: Vec::new(), kept: Vec::new() };
    caller.stream(input); // the caller's identifier becomes span 1

    let mut a = Encoder { buf: vec![STATUS_OK], spans: Vec::new(), kept: Vec::new() };
    let ident = |a: &mut Encoder, span: u32, text: &str| {
        a.buf.push(IDENT);
        a.u32(span);
        a.text(text);
    };
    let punct = |a: &mut Encoder, ch: u8| {
        a.buf.push(PUNCT);
        a.u32(0);
        a.buf.extend_from_slice(&[ch, 0]);
    };
    let group = |a: &mut Encoder, delimiter: u8| {
        a.buf.extend_from_slice(&[GROUP, delimiter]);
        a.u32(0);
        a.u32(0);
        a.u32(0);
    };
    group(&mut a, 1);
    ident(&mut a, 0, "let");
    ident(&mut a, MIXED_SITE, &name);
    punct(&mut a, b'=');
    a.buf.push(LITERAL);
    a.u32(0);
    a.text("2");
    punct(&mut a, b';');
    group(&mut a, 0);
    ident(&mut a, 1, &name);
    punct(&mut a, b',');
    ident(&mut a, MIXED_SITE | 1, &name);
    a.buf.extend_from_slice(&[END, END, END]);

    let call_site = Span::call_site();
    let mut decoder = Decoder { buf: &a.buf, pos: 0, spans: &caller.spans, kept: &[], call_site };
    decoder.output().unwrap_or_else(|message| panic!("{}", message))
}
