// The bridge between the compiler and the C++ core: hands each call's tokens to the core in
// one buffer and turns the answer back into tokens. A panic of the core becomes a panic of
// the macro with the same message.
//
// Spans are small ids into a table that lives for one call: id 0 is the call site, id `n`
// the `n`-th span handed over (a group hands over three). The input carries no ids: the core
// numbers the spans in the order they come, which is their order in the table.
//
// Tokens are made on this side of the bridge, but every stream that the plug-in makes or
// reads is a call into the compiler, so the answer comes as a plan of few pieces: runs of
// call-site tokens as source text, each made into tokens by one `TokenStream::from_str`;
// trees that pass through from the input, which are the input's own trees again; and the
// other tokens, built one by one (short call-site runs among them, which cost less built
// than lexed). Only the stable `proc_macro` API is used, so that any host of procedural
// macros runs it.
//
// build.rs compiles this file as a library of its own, optimized, whatever the profile of
// the build (users build their procedural macros unoptimized, and this code runs on every
// call): the plug-in then links it in. When that library cannot be made, the plug-in
// compiles this file as one of its modules instead.

extern crate proc_macro;

use proc_macro::{Delimiter, Group, Ident, Literal, Punct, Spacing, Span, TokenStream, TokenTree};
use std::str::FromStr;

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

/// Runs macro number `macro_index` of the core on one call's tokens.
pub fn expand(macro_index: u8, meta: TokenStream, input: TokenStream) -> TokenStream {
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
        Decoder::new(answer, &enc.spans, &mut enc.trees, &enc.kept).output()
    };
    unsafe { ffi::quorvel_free(out, out_len) };
    match result {
        Ok(tokens) => tokens,
        Err(message) => panic!("{}", message),
    }
}

/// The input in the wire format. Every tree is kept, numbered as the plan refers to input
/// trees (in the order handed over, a group before its trees), so that what the output
/// passes through is the input's own tree again. Spans are not written: the core numbers
/// them in the order they come (the macro byte says so), which is their order in `spans`.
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
        let at = self.buf.len() + 4;
        append(&mut self.buf, &[0; 4]);
        // Writing into a vector cannot fail.
        let _ = std::fmt::Write::write_fmt(&mut Bytes(&mut self.buf), format_args!("{token}"));
        let buf = self.buf.as_mut_slice();
        put_le32(buf, at - 4, (buf.len() - at) as u32);
        at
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
                    self.spans.push(ident.span());
                    let at = self.displayed(ident);
                    // A raw identifier travels with its own tag, without `r#`.
                    let buf = self.buf.as_mut_slice();
                    if buf.len() >= at + 2 && buf[at] == b'r' && buf[at + 1] == b'#' {
                        buf[tag] = RAW_IDENT;
                        put_le32(buf, at - 4, (buf.len() - at - 2) as u32);
                        self.buf.drain(at..at + 2);
                    }
                }
                TokenTree::Punct(punct) => {
                    self.spans.push(punct.span());
                    let joint = matches!(punct.spacing(), Spacing::Joint) as u8;
                    append(&mut self.buf, &[PUNCT, punct.as_char() as u8, joint]);
                }
                TokenTree::Literal(literal) => {
                    self.buf.push(LITERAL);
                    self.spans.push(literal.span());
                    let at = self.displayed(literal);
                    if self.buf[at..].contains(&b'\r') {
                        let text = String::from_utf8_lossy(&self.buf[at..]).into_owned();
                        self.kept.push((text, literal.clone()));
                    }
                }
                TokenTree::Group(group) => {
                    let delimiter = match group.delimiter() {
                        Delimiter::Parenthesis => 0,
                        Delimiter::Brace => 1,
                        Delimiter::Bracket => 2,
                        Delimiter::None => 3,
                    };
                    append(&mut self.buf, &[GROUP, delimiter]);
                    self.spans.push(group.span_open());
                    self.spans.push(group.span_close());
                    self.spans.push(group.span());
                    stack.push(group.stream().into_iter());
                }
            }
            self.trees.push(Some(tree));
        }
    }
}

/// Appends `bytes` to `buf`. `Vec::extend_from_slice` is generic, so where this file compiles
/// as a module of the plug-in (unoptimized in the dev profile) it costs several times this.
fn append(buf: &mut Vec<u8>, bytes: &[u8]) {
    let len = buf.len();
    let n = bytes.len();
    buf.reserve(n);
    // SAFETY: `reserve` made room for `n` more bytes after the first `len`, and `bytes`, a
    // shared borrow, cannot overlap the vector's spare capacity.
    unsafe {
        std::ptr::copy_nonoverlapping(bytes.as_ptr(), buf.as_mut_ptr().add(len), n);
        buf.set_len(len + n);
    }
}

/// Writes `v` little-endian at `at`; the caller has checked that the bytes are there.
#[inline(always)]
fn put_le32(buf: &mut [u8], at: usize, v: u32) {
    buf[at] = v as u8;
    buf[at + 1] = (v >> 8) as u8;
    buf[at + 2] = (v >> 16) as u8;
    buf[at + 3] = (v >> 24) as u8;
}

/// `fmt::Write` into a byte buffer.
struct Bytes<'a>(&'a mut Vec<u8>);

impl std::fmt::Write for Bytes<'_> {
    fn write_str(&mut self, s: &str) -> std::fmt::Result {
        append(self.0, s.as_bytes());
        Ok(())
    }
}

/// Builds the output from the core's plan: text at the call site with one
/// `TokenStream::from_str` per run, input trees reused, other tokens one by one.
///
/// Where this file compiles as a module of the plug-in, users' dev profile leaves every generic
/// function that it instantiates unoptimized: so the decoder reads bytes by plain indexing,
/// checks the length of a piece once, and calls no closures and no `?` per byte.
struct Decoder<'a> {
    buf: &'a [u8],
    pos: usize,
    spans: &'a [Span],
    trees: &'a mut [Option<TokenTree>],
    kept: &'a [(String, Literal)],
    call_site: Span,
    mixed_site: Span,
}

/// A stream being built: the streams made so far, and its trees since the last of them,
/// which are the decoder's trees from `start` on.
struct Frame {
    delimiter: Delimiter,
    span: Span,
    streams: Vec<TokenStream>,
    start: usize,
}

impl Frame {
    fn new(delimiter: Delimiter, span: Span, start: usize) -> Frame {
        Frame { delimiter, span, streams: Vec::new(), start }
    }

    // The trees before a stream join the stream before them, in the same call that makes
    // them a stream: each call into the compiler costs more than the trees it carries.
    fn push_stream(&mut self, trees: &mut Vec<TokenTree>, stream: TokenStream) {
        if trees.len() > self.start {
            let pending = trees.drain(self.start..);
            match self.streams.last_mut() {
                Some(last) => last.extend(pending),
                None => {
                    let made: TokenStream = pending.collect();
                    self.streams.push(made);
                }
            }
        }
        self.streams.push(stream);
    }

    // One call into the compiler for the whole stream: the trees alone, or the streams
    // appended to the first of them.
    fn finish(mut self, trees: &mut Vec<TokenTree>) -> TokenStream {
        if self.streams.is_empty() {
            return trees.drain(self.start..).collect();
        }
        if trees.len() > self.start {
            let pending = trees.drain(self.start..);
            let last = self.streams.len() - 1;
            self.streams[last].extend(pending);
        }
        let mut streams = self.streams.into_iter();
        let mut first = match streams.next() {
            Some(first) => first,
            None => TokenStream::new(),
        };
        if streams.len() > 0 {
            first.extend(streams);
        }
        first
    }
}

/// The little-endian u32 at `at`; the caller has checked that the bytes are there.
#[inline(always)]
fn le32(buf: &[u8], at: usize) -> u32 {
    buf[at] as u32
        | (buf[at + 1] as u32) << 8
        | (buf[at + 2] as u32) << 16
        | (buf[at + 3] as u32) << 24
}

impl<'a> Decoder<'a> {
    fn new(
        buf: &'a [u8],
        spans: &'a [Span],
        trees: &'a mut [Option<TokenTree>],
        kept: &'a [(String, Literal)],
    ) -> Decoder<'a> {
        let call_site = Span::call_site();
        let mixed_site = Span::mixed_site();
        Decoder { buf, pos: 0, spans, trees, kept, call_site, mixed_site }
    }

    fn output(&mut self) -> Result<TokenStream, String> {
        if self.buf.is_empty() {
            return Err(self.malformed_at(0, "buffer ends early"));
        }
        self.pos = 1;
        match self.buf[0] {
            STATUS_OK => {
                let tokens = self.stream()?;
                if self.pos != self.buf.len() {
                    return Err(self.malformed_at(self.pos, "unexpected bytes after the end"));
                }
                Ok(tokens)
            }
            // The core's own message, verbatim: it is what the user sees.
            STATUS_PANIC => {
                let (at, len) = self.text_at(1)?;
                match std::str::from_utf8(&self.buf[at..at + len]) {
                    Ok(message) => Err(message.to_owned()),
                    Err(_) => Err(self.malformed_at(at, "text is not UTF-8")),
                }
            }
            other => Err(self.malformed_at(1, &format!("status {other} is unknown"))),
        }
    }

    fn malformed_at(&self, pos: usize, what: &str) -> String {
        format!("malformed macro output: {what} at byte {pos}")
    }

    /// Where the text whose length is at `pos` starts, and its length, once both are
    /// checked to lie within the buffer.
    fn text_at(&self, pos: usize) -> Result<(usize, usize), String> {
        if self.buf.len() - pos < 4 {
            return Err(self.malformed_at(self.buf.len(), "buffer ends early"));
        }
        let len = le32(self.buf, pos) as usize;
        let at = pos + 4;
        if self.buf.len() - at < len {
            return Err(self.malformed_at(at, "text runs past the end"));
        }
        Ok((at, len))
    }

    fn span(&self, id: u32) -> Span {
        let at = match (id & !MIXED_SITE) as usize {
            0 => self.call_site,
            n if n <= self.spans.len() => self.spans[n - 1],
            _ => self.call_site,
        };
        if id & MIXED_SITE == 0 {
            at
        } else if id == MIXED_SITE {
            self.mixed_site
        } else {
            self.mixed_site.located_at(at)
        }
    }

    fn literal(&self, text: &str, at: usize) -> Result<Literal, String> {
        if let Some(literal) = host_literal(text) {
            return Ok(literal);
        }
        if let Ok(literal) = Literal::from_str(text) {
            return Ok(literal);
        }
        for (kept, literal) in self.kept {
            if kept == text {
                return Ok(literal.clone());
            }
        }
        Err(self.malformed_at(at, &format!("`{}` is not a literal", shown(text))))
    }

    // Iterative, like the encoder: the open groups are frames on a heap stack, and the trees
    // of all open frames share one buffer, the innermost last.
    fn stream(&mut self) -> Result<TokenStream, String> {
        let buf = self.buf;
        let len = buf.len();
        let mut pos = self.pos;
        let mut trees: Vec<TokenTree> = Vec::with_capacity(64);
        let mut parents: Vec<Frame> = Vec::new();
        let mut frame = Frame::new(Delimiter::None, self.call_site, 0);
        loop {
            if pos >= len {
                return Err(self.malformed_at(pos, "buffer ends early"));
            }
            let tag = buf[pos];
            pos += 1;
            match tag {
                END => {
                    let delimiter = frame.delimiter;
                    let span = frame.span;
                    let stream = frame.finish(&mut trees);
                    match parents.pop() {
                        None => {
                            self.pos = pos;
                            return Ok(stream);
                        }
                        Some(parent) => {
                            frame = parent;
                            let mut group = Group::new(delimiter, stream);
                            group.set_span(span);
                            trees.push(TokenTree::Group(group));
                        }
                    }
                }
                INPUT | INPUT_LAST => {
                    if len - pos < 4 {
                        return Err(self.malformed_at(len, "buffer ends early"));
                    }
                    let number = le32(buf, pos) as usize;
                    let tree = if number >= self.trees.len() {
                        None
                    } else if tag == INPUT_LAST {
                        self.trees[number].take()
                    } else {
                        self.trees[number].clone()
                    };
                    match tree {
                        Some(tree) => trees.push(tree),
                        None => {
                            let what = format!("input tree {number} is not there");
                            return Err(self.malformed_at(pos, &what));
                        }
                    }
                    pos += 4;
                }
                PUNCT => {
                    if len - pos < 6 {
                        return Err(self.malformed_at(len, "buffer ends early"));
                    }
                    let span = self.span(le32(buf, pos));
                    let spacing = if buf[pos + 5] == 1 { Spacing::Joint } else { Spacing::Alone };
                    let mut punct = Punct::new(buf[pos + 4] as char, spacing);
                    punct.set_span(span);
                    trees.push(TokenTree::Punct(punct));
                    pos += 6;
                }
                GROUP => {
                    if len - pos < 5 {
                        return Err(self.malformed_at(len, "buffer ends early"));
                    }
                    let delimiter = match buf[pos] {
                        0 => Delimiter::Parenthesis,
                        1 => Delimiter::Brace,
                        2 => Delimiter::Bracket,
                        3 => Delimiter::None,
                        d => {
                            return Err(self.malformed_at(pos, &format!("delimiter {d} is unknown")))
                        }
                    };
                    let span = self.span(le32(buf, pos + 1));
                    pos += 5;
                    let inner = Frame::new(delimiter, span, trees.len());
                    parents.push(std::mem::replace(&mut frame, inner));
                }
                TEXT | IDENT | RAW_IDENT | LITERAL => {
                    let head = if tag == TEXT { 0 } else { 4 };
                    if len - pos < head + 4 {
                        return Err(self.malformed_at(len, "buffer ends early"));
                    }
                    let n = le32(buf, pos + head) as usize;
                    let at = pos + head + 4;
                    if len - at < n {
                        return Err(self.malformed_at(at, "text runs past the end"));
                    }
                    let text = match std::str::from_utf8(&buf[at..at + n]) {
                        Ok(text) => text,
                        Err(_) => return Err(self.malformed_at(at, "text is not UTF-8")),
                    };
                    if tag == TEXT {
                        match TokenStream::from_str(text) {
                            Ok(stream) => frame.push_stream(&mut trees, stream),
                            Err(_) => {
                                return Err(self.malformed_at(at, &format!("`{text}` does not lex")))
                            }
                        }
                    } else {
                        let span = self.span(le32(buf, pos));
                        let tree = if tag == LITERAL {
                            let mut literal = self.literal(text, at)?;
                            literal.set_span(span);
                            TokenTree::Literal(literal)
                        } else if tag == RAW_IDENT {
                            TokenTree::Ident(Ident::new_raw(text, span))
                        } else {
                            TokenTree::Ident(Ident::new(text, span))
                        };
                        trees.push(tree);
                    }
                    pos = at + n;
                }
                tag => return Err(self.malformed_at(pos - 1, &format!("tag {tag} is unknown"))),
            }
        }
    }
}

/// The literal of `text` made without a call into the compiler, when the constructor gives
/// the same token back: a string of printable ASCII without quote or backslash, or a
/// decimal integer without suffix or leading zero.
fn host_literal(text: &str) -> Option<Literal> {
    let b = text.as_bytes();
    let n = b.len();
    if n >= 2 && b[0] == b'"' && b[n - 1] == b'"' {
        let mut k = 1;
        while k + 1 < n {
            let c = b[k];
            if c < 0x20 || c > 0x7e || c == b'"' || c == b'\\' {
                return None;
            }
            k += 1;
        }
        return Some(Literal::string(&text[1..n - 1]));
    }
    if n == 0 || n > 19 || (b[0] == b'0' && n > 1) {
        return None;
    }
    let mut value: u64 = 0;
    let mut k = 0;
    while k < n {
        let c = b[k];
        if !c.is_ascii_digit() {
            return None;
        }
        value = value * 10 + (c - b'0') as u64;
        k += 1;
    }
    Some(Literal::u64_unsuffixed(value))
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

/// For the compiler tests only: `__mixed_site_check!(x)` is `{ let x = 2; (x, x) }`, decoded
/// from a plan as the core would write it. The `let` binds `x` at the mixed-site
/// span, the tuple's first `x` is the caller's own token and must not see that binding,
/// the second is mixed-site located at the caller's token and must.
#[cfg(feature = "hygiene-check")]
pub fn mixed_site_check(input: TokenStream) -> TokenStream {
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

    let mut decoder = Decoder::new(&a.buf, &caller.spans, &mut caller.trees, &[]);
    decoder.output().unwrap_or_else(|message| panic!("{}", message))
}
