#![doc = include_str!("../docs/crate.md")]

// The macros themselves are written in C++ (the core, built by `build.rs`); this crate
// declares them to the compiler, hands each call's tokens to the core in one buffer and
// turns the answer back into tokens. A panic of the core becomes a panic of the macro with
// the same message.
//
// Spans are small ids into a table that lives for one call: id 0 is the call site, id `n`
// the `n`-th span handed over (a group hands over three). The input carries no ids: the core
// numbers the spans in the order they come, which is their order in the table.
//
// Each token that the plug-in builds or asks about is a call into the compiler, so the
// answer comes as a plan of few pieces: runs of call-site tokens as source text, each made
// into tokens by one `TokenStream::from_str`; trees that pass through from the input, which
// are the input's own trees again; and the few other tokens, built one by one. Only the
// stable `proc_macro` API is used, so that any host of procedural macros runs it.

extern crate proc_macro;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};

mod ffi {
    extern "C" {
        pub fn quorvel_run_plan(
            input: *const u8,
            len: usize,
            out: *mut *mut u8,
            out_len: *mut usize,
        ) -> i32;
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

// Tags of the wire format (host/abi/wire.h) and of the plan the core answers with
// (host/abi/plan.h).
const END: u8 = 0;
const IDENT: u8 = 1;
const RAW_IDENT: u8 = 2;
const PUNCT: u8 = 3;
const LITERAL: u8 = 4;
const GROUP: u8 = 5;
const TEXT: u8 = 6;
const INPUT: u8 = 7;
const INPUT_LAST: u8 = 8;
// In the macro byte: the input leaves its span ids out, as they are numbered in order.
const IMPLICIT_SPANS: u8 = 0x80;
const STATUS_OK: u8 = 0;
const STATUS_PANIC: u8 = 1;

fn expand(macro_index: u8, meta: TokenStream, input: TokenStream) -> TokenStream {
    let mut enc = Encoder::new(Vec::with_capacity(4096));
    enc.buf.push(macro_index | IMPLICIT_SPANS);
    enc.stream(meta);
    enc.stream(input);
    if enc.spans.len() >= (MIXED_SITE - 1) as usize {
        panic!("the macro input holds more tokens than the span table can number");
    }

    let mut out: *mut u8 = std::ptr::null_mut();
    let mut out_len: usize = 0;
    // SAFETY: the input is a live buffer of its length; the core writes one buffer that it
    // allocated into `out` and its length into `out_len`, or leaves `out` null.
    let status =
        unsafe { ffi::quorvel_run_plan(enc.buf.as_ptr(), enc.buf.len(), &mut out, &mut out_len) };
    if out.is_null() {
        panic!("the macro core ran out of memory (status {status})");
    }
    let result = {
        // SAFETY: `out` points to `out_len` bytes owned by the core until quorvel_free,
        // and the slice does not outlive this block.
        let answer = unsafe { std::slice::from_raw_parts(out, out_len) };
        let call_site = Span::call_site();
        let mut decoder = Decoder {
            buf: answer,
            pos: 0,
            spans: &enc.spans,
            trees: &mut enc.trees,
            kept: &enc.kept,
            call_site,
        };
        decoder.output()
    };
    unsafe { ffi::quorvel_free(out, out_len) };
    match result {
        Ok(tokens) => tokens,
        Err(message) => panic!("{}", message),
    }
}

/// The input in the wire format. Every tree is kept, numbered as the plan refers to input
/// trees (in the order handed over, a group before its trees), so that what the output
/// passes through is the input's own tree again.
struct Encoder {
    buf: Vec<u8>,
    spans: Vec<Span>,
    trees: Vec<Option<TokenTree>>,
    // Input literals whose text the compiler does not read back: it makes CR LF a line end
    // before it lexes a text, so a literal continued over CR CR LF (whose CR LF is left after
    // the file's own normalization) does not parse. An output literal of such a text is made
    // from the input literal instead.
    kept: Vec<(String, Literal)>,
}

impl Encoder {
    fn new(buf: Vec<u8>) -> Encoder {
        Encoder { buf, spans: Vec::new(), trees: Vec::new(), kept: Vec::new() }
    }

    // Spans are not written: the core numbers them in the order they come (the macro byte
    // says so), which is their order in `spans`.
    fn span(&mut self, span: Span) {
        self.spans.push(span);
    }

    #[cfg(feature = "hygiene-check")]
    fn u32(&mut self, v: u32) {
        self.buf.extend_from_slice(&v.to_le_bytes());
    }

    #[cfg(feature = "hygiene-check")]
    fn text(&mut self, text: &str) {
        self.u32(text.len() as u32);
        self.buf.extend_from_slice(text.as_bytes());
    }

    // The text of a token with its length, formatted right into the buffer (no string of
    // its own per token). Returns where the text starts.
    fn displayed(&mut self, token: &dyn std::fmt::Display) -> usize {
        let at = self.buf.len();
        self.buf.extend_from_slice(&[0; 4]);
        // Writing into a vector cannot fail.
        let _ = std::fmt::Write::write_fmt(&mut Bytes(&mut self.buf), format_args!("{token}"));
        let len = (self.buf.len() - at - 4) as u32;
        self.buf[at..at + 4].copy_from_slice(&len.to_le_bytes());
        at + 4
    }

    // Iterative, so that deeply nested groups cannot overflow the stack.
    fn stream(&mut self, stream: TokenStream) {
        let mut stack = vec![stream.into_iter()];
        while let Some(top) = stack.last_mut() {
            let Some(tree) = top.next() else {
                self.buf.push(END);
                stack.pop();
                continue;
            };
            match &tree {
                TokenTree::Ident(ident) => {
                    let tag = self.buf.len();
                    self.buf.push(IDENT);
                    self.span(ident.span());
                    let at = self.displayed(ident);
                    // A raw identifier travels with its own tag, without `r#`.
                    if self.buf[at..].starts_with(b"r#") {
                        self.buf[tag] = RAW_IDENT;
                        self.buf.drain(at..at + 2);
                        let len = (self.buf.len() - at) as u32;
                        self.buf[at - 4..at].copy_from_slice(&len.to_le_bytes());
                    }
                }
                TokenTree::Punct(punct) => {
                    self.buf.push(PUNCT);
                    self.span(punct.span());
                    self.buf.push(punct.as_char() as u8);
                    self.buf.push(matches!(punct.spacing(), Spacing::Joint) as u8);
                }
                TokenTree::Literal(literal) => {
                    self.buf.push(LITERAL);
                    self.span(literal.span());
                    let at = self.displayed(literal);
                    if self.buf[at..].contains(&b'\r') {
                        let text = String::from_utf8_lossy(&self.buf[at..]).into_owned();
                        self.kept.push((text, literal.clone()));
                    }
                }
                TokenTree::Group(group) => {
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
                    stack.push(group.stream().into_iter());
                }
            }
            self.trees.push(Some(tree));
        }
    }
}

/// `fmt::Write` into a byte buffer.
struct Bytes<'a>(&'a mut Vec<u8>);

impl std::fmt::Write for Bytes<'_> {
    fn write_str(&mut self, s: &str) -> std::fmt::Result {
        self.0.extend_from_slice(s.as_bytes());
        Ok(())
    }
}

/// Builds the output from the core's plan: text at the call site with one
/// `TokenStream::from_str` per run, input trees reused, other tokens one by one.
struct Decoder<'a> {
    buf: &'a [u8],
    pos: usize,
    spans: &'a [Span],
    trees: &'a mut [Option<TokenTree>],
    kept: &'a [(String, Literal)],
    call_site: Span,
}

/// A stream being built: the streams made so far and the trees since the last of them.
struct Frame {
    delimiter: Delimiter,
    span: Span,
    streams: Vec<TokenStream>,
    trees: Vec<TokenTree>,
}

impl Frame {
    fn new(delimiter: Delimiter, span: Span) -> Frame {
        Frame { delimiter, span, streams: Vec::new(), trees: Vec::new() }
    }

    fn push_stream(&mut self, stream: TokenStream) {
        if !self.trees.is_empty() {
            self.streams.push(std::mem::take(&mut self.trees).into_iter().collect());
        }
        self.streams.push(stream);
    }

    fn finish(mut self) -> TokenStream {
        if self.streams.is_empty() {
            return self.trees.into_iter().collect();
        }
        if !self.trees.is_empty() {
            self.streams.push(std::mem::take(&mut self.trees).into_iter().collect());
        }
        if self.streams.len() == 1 {
            return self.streams.pop().expect("one stream");
        }
        self.streams.into_iter().collect()
    }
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

    // The readers are written to cost little in the dev profile, in which users build
    // procedural macros: one match each, no closures.
    fn u8(&mut self) -> Result<u8, String> {
        match self.buf.get(self.pos) {
            Some(&b) => {
                self.pos += 1;
                Ok(b)
            }
            None => Err(self.malformed("buffer ends early")),
        }
    }

    fn u32(&mut self) -> Result<u32, String> {
        match self.buf.get(self.pos..self.pos + 4) {
            Some(&[a, b, c, d]) => {
                self.pos += 4;
                Ok(u32::from_le_bytes([a, b, c, d]))
            }
            _ => Err(self.malformed("buffer ends early")),
        }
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

    fn input_tree(&mut self, last: bool) -> Result<TokenTree, String> {
        let number = self.u32()? as usize;
        let slot = self.trees.get_mut(number);
        let tree = match slot {
            Some(slot) if last => slot.take(),
            Some(slot) => slot.clone(),
            None => None,
        };
        tree.ok_or_else(|| self.malformed(&format!("input tree {number} is not there")))
    }

    // Iterative, like the encoder.
    fn stream(&mut self) -> Result<TokenStream, String> {
        let mut stack = vec![Frame::new(Delimiter::None, self.call_site)];
        loop {
            let tree: TokenTree = match self.u8()? {
                END => {
                    let frame = stack.pop().expect("a frame is open");
                    let span = frame.span;
                    let delimiter = frame.delimiter;
                    let stream = frame.finish();
                    match stack.last_mut() {
                        None => return Ok(stream),
                        Some(parent) => {
                            let mut group = Group::new(delimiter, stream);
                            group.set_span(span);
                            parent.trees.push(group.into());
                            continue;
                        }
                    }
                }
                TEXT => {
                    let text = self.text()?;
                    let stream: TokenStream = text
                        .parse()
                        .map_err(|_| self.malformed(&format!("`{text}` does not lex")))?;
                    stack.last_mut().expect("a frame is open").push_stream(stream);
                    continue;
                }
                INPUT => self.input_tree(false)?,
                INPUT_LAST => self.input_tree(true)?,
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
                    let span = self.span()?;
                    stack.push(Frame::new(delimiter, span));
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
/// from a plan as the core would write it. The `let` binds `x` at the mixed-site
/// span, the tuple's first `x` is the caller's own token and must not see that binding,
/// the second is mixed-site located at the caller's token and must.
#[cfg(feature = "hygiene-check")]
#[proc_macro]
pub fn __mixed_site_check(input: TokenStream) -> TokenStream {
    let name = match input.clone().into_iter().next() {
        Some(TokenTree::Ident(ident)) => ident.to_string(),
        _ => panic!("__mixed_site_check! takes one identifier"),
    };
    let mut caller = Encoder::new(Vec::new());
    caller.stream(input); // the caller's identifier becomes span 1

    let mut a = Encoder::new(vec![STATUS_OK]);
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
    let mut decoder = Decoder {
        buf: &a.buf,
        pos: 0,
        spans: &caller.spans,
        trees: &mut caller.trees,
        kept: &[],
        call_site,
    };
    decoder.output().unwrap_or_else(|message| panic!("{}", message))
}
