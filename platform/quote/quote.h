#pragma once

// The quasi-quoter: token streams written as templates that read like the Rust they produce.
//
// Templates. A generator's template is a `Template` object at namespace scope, written next
// to the generator; `quote` fills it in:
//
//   const Template kAsDyn(R"(
//     impl ::quorvel::obj::AsDyn<#dyn> for #self {
//       fn dyn_upcast(&self) -> &(#dyn + 'static) { self }
//     }
//   )");
//
//   TokenStream make_as_dyn(const TokenStream& dyn_ty, const parse::Type& self_ty) {
//     return quote(kAsDyn, {{"dyn", dyn_ty}, {"self", self_ty}});
//   }
//
// A template is lexed and checked once, on its first use (thread-safe); a call only
// substitutes. Each template registers itself at program start, and a unit test checks every
// one of them, so a broken template fails the tests rather than a user's build. `quote_text`
// takes the template as text and lexes it at every call: for tests and tools only.
//
// Interpolation. `#name` in a template stands for the variable `name`.
// What a value becomes (QuoteValue converts implicitly from each):
//   Ident, Punct, Literal, Group, TokenTree    the token itself, with its own span
//   TokenStream                               its tokens, spliced in as they are
//   any `x` with `x.to_tokens()`              those tokens (types, attributes, items ...)
//   std::string, std::string_view, char*      a string literal: "jump" for `jump`
//   integers                                  a literal suffixed with its type: 0usize, 2u32,
//                                             -1i64 (`size_t` gives `usize`; other unsigned
//                                             types u8 ... u64, signed ones i8 ... i64)
//   bool                                      the identifier `true` or `false`
//   std::optional<T>, std::nullopt            T's tokens, or nothing when absent
//   any range of values                       a list, for repetition (below): a container,
//                                             std::span, std::array, anything with
//                                             begin()/end() whose elements are values
//
// Text becomes tokens only by lexing (`lex_fragment`), an identifier only through
// `Ident::make` or `format_ident`: a plain string is always a string literal.
//
//   "StringName::from(#name)"   {{"name", "jump"}}         StringName::from("jump")
//   "[T; #n]"                   {{"n", size_t{2}}}         [T; 2usize]
//   "skipped: #s"               {{"s", false}}             skipped: false
//   "for _ in 0..#k {}"         {{"k", size_t{100}}}       0..100usize: numbers written in
//                                                          the template stay as written
//
// Repetition. `#(...)*` repeats its body once per element of the lists named inside it,
// in lockstep; `#(...),*` puts a separator between the repetitions, which may be any one
// punctuation character. Variables that are no lists repeat unchanged. Lists that one
// repetition names must have the same length; repetitions nest (a list of lists).
//
//   "let (#(#p,)*) = params;"   {{"p", params}}                  let (a, b,) = params;
//   "f(#(#p),*)"                {{"p", params}}                  f(a, b)
//   "#(#n: #t),*"               {{"n", names}, {"t", types}}     a: i32, b: f64
//   "#(#attrs)* fn f() {}"      {{"attrs", util::extract_cfg_attrs(attrs)}}
//
// The `#` character. `#` followed by an identifier interpolates and `#(` starts a repetition;
// any other `#` is itself, so attributes are written directly: `#[no_mangle]`,
// `#[cfg(target_os = "linux")]`, `#![allow(unused)]`. `##` writes one `#` whatever follows:
// `##name` gives the tokens `#` `name`. A `#` inside a literal (`r#"..."#`, `'#'`) is text.
// A lifetime is interpolated whole, as a stream `'a`: the template cannot write `'#a`.
//
// Spans. Every token the template makes (and every token made from a string, integer or bool
// value) carries the macro call site; with `quote_spanned` it carries the given span.
// Interpolated tokens keep their own spans.
//
//   quote_spanned(key.span(), kDeprecatedWarning, {{"id", Ident::make("class_hidden")}});
//
// Hygiene. A local variable or closure parameter that generated code introduces (`storage`,
// `|instance_ptr, params|`) is an identifier at the mixed-site span, interpolated like any
// other: it then neither captures nor shadows the user's names, while items and paths the
// template writes resolve at the call site.
//
//   const Ident storage = Ident::make("storage", Span::mixed_site());
//   quote(kTemplate, {{"storage", storage}});    // let #storage = ...; #storage.len()
//
// `Span::mixed_site_at(user_span)` is the same hygiene, reported at a user token.
//
// A template may bind such locals where it is defined, as they are the same identifiers at
// every call; the call then gives only the rest, and the parts of the template that hold
// nothing else are made once, not at every call:
//
//   const Template kStorageLen("let #storage = #value; #storage.len()",
//                              {{"storage", util::local_ident("storage")}});
//   quote(kStorageLen, {{"value", value}});
//
// A bound identifier keeps its own span, so a template with bound variables is not for
// `quote_spanned`.
//
// Identifiers from text. `format_ident` fills each `{}` with the next argument (an identifier's
// name without `r#`, a string, or an integer in decimal; `{{` and `}}` write braces) and makes
// an identifier through `Ident::make`, at the call site or at a given span:
//
//   format_ident("__quorvel_{}_Funcs", class_name)      // __quorvel_Player_Funcs
//   format_ident(m.span(), "__before_{}", m)             // __before_ready, at `m`'s span
//
// A template or a call that is wrong is a programming error and throws Panic with a message
// naming the fault. Found when the template is first used (and by the test of all
// templates): a template that does not lex, a repetition without `*` or naming no variable,
// nesting deeper than 256, a bound variable bound twice or never used. Found at a call: a
// template with bound variables given to `quote_spanned`, a variable the template names but the
// call lacks, one given twice or never used, a list outside a repetition, a repetition whose
// variables hold no list or lists of different lengths. And a `format_ident` with more or
// fewer arguments than `{}`, or a text that is no identifier ("`{text}` is not a valid
// identifier").

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/tokens/span.h"
#include "platform/tokens/token.h"

namespace quorvel {

class QuoteValue;
struct CompiledTemplate;

namespace quote_detail {

template <class T, class... Us>
concept OneOf = (std::same_as<T, Us> || ...);

template <class T>
concept Token = OneOf<T, Ident, Punct, Literal, Group, TokenTree>;

template <class T>
concept Integer = std::integral<T> && !OneOf<T, bool, char, wchar_t, char8_t, char16_t, char32_t>;

template <class T>
concept HasTokens = requires(const T& t) {
  { t.to_tokens() } -> std::convertible_to<TokenStream>;
};

// Anything iterable whose elements are values: a list, for repetition. Texts and token
// streams, which are iterable too, are single values.
// A range's element type: its iterator's `value_type`, so that proxy references
// (`std::vector<bool>`) read as the value, else what the iterator gives.
template <class It>
struct ElementOf {
  using type = std::remove_cvref_t<decltype(*std::declval<const It&>())>;
};
template <class It>
requires requires { typename It::value_type; }
struct ElementOf<It> {
  using type = typename It::value_type;
};
template <class R>
using RangeElement = typename ElementOf<decltype(std::declval<const R&>().begin())>::type;

template <class R>
concept ValueRange = !Token<R> && !HasTokens<R> && !std::same_as<R, TokenStream> &&
                     !std::convertible_to<const R&, std::string_view> && requires(const R& r) {
  r.begin();
  r.end();
  { r.begin() != r.end() } -> std::convertible_to<bool>;
}
&&std::constructible_from<QuoteValue, const RangeElement<R>&>;

template <Integer T>
constexpr std::string_view integer_suffix() {
  if constexpr (std::same_as<T, std::size_t>) {
    return "usize";
  } else if constexpr (std::is_signed_v<T>) {
    if constexpr (sizeof(T) == 1) return "i8";
    if constexpr (sizeof(T) == 2) return "i16";
    if constexpr (sizeof(T) == 4) return "i32";
    if constexpr (sizeof(T) == 8) return "i64";
  } else {
    if constexpr (sizeof(T) == 1) return "u8";
    if constexpr (sizeof(T) == 2) return "u16";
    if constexpr (sizeof(T) == 4) return "u32";
    if constexpr (sizeof(T) == 8) return "u64";
  }
}

// `{value}{suffix}`: 2u32, -1i64.
template <Integer T>
Literal integer_literal(T value) {
  if constexpr (std::is_signed_v<T>) {
    return Literal::suffixed_i(static_cast<int64_t>(value), integer_suffix<T>());
  } else {
    return Literal::suffixed(static_cast<uint64_t>(value), integer_suffix<T>());
  }
}

}  // namespace quote_detail

// A value to interpolate; see the table above. Owns what it holds.
class QuoteValue {
 public:
  QuoteValue(std::nullopt_t) {}
  template <quote_detail::Token T>
  QuoteValue(const T& token) : v_(TokenTree(token)) {}
  QuoteValue(const TokenStream& stream) : v_(stream) {}
  QuoteValue(TokenStream&& stream) : v_(std::move(stream)) {}
  template <quote_detail::HasTokens T>
  QuoteValue(const T& syntax) : v_(TokenStream(syntax.to_tokens())) {}

  QuoteValue(std::string_view text) : v_(TokenTree(Literal::string(text))), fresh_(true) {}
  QuoteValue(const std::string& text) : QuoteValue(std::string_view(text)) {}
  QuoteValue(const char* text) : QuoteValue(std::string_view(text)) {}
  template <quote_detail::Integer T>
  QuoteValue(T value) : v_(TokenTree(quote_detail::integer_literal(value))), fresh_(true) {}
  template <std::same_as<bool> T>
  QuoteValue(T value) : v_(TokenTree(Ident::make(value ? "true" : "false"))), fresh_(true) {}

  template <class T>
  requires std::constructible_from<QuoteValue, const T&> QuoteValue(const std::optional<T>& value) {
    if (value) *this = QuoteValue(*value);
  }
  template <quote_detail::ValueRange R>
  QuoteValue(const R& items) : v_(List()) {
    auto& list = std::get<List>(v_);
    if constexpr (requires { items.size(); }) list.reserve(items.size());
    // Through the element type, so that proxy elements (`std::vector<bool>`) convert too.
    using Element = quote_detail::RangeElement<R>;
    for (const auto& item : items) list.emplace_back(static_cast<const Element&>(item));
  }

 private:
  friend class QuoteExpander;
  using List = std::vector<QuoteValue>;
  std::variant<std::monostate, TokenTree, TokenStream, List> v_;
  bool fresh_ = false;  // made here from a string, integer or bool: takes the template's span
};

// One template variable: `{"name", value}`, used as `#name`.
struct QuoteVar {
  std::string_view name;
  QuoteValue value;
};

// A variable that a template binds where it is defined: `{"name", ident}`, used as `#name`.
struct BoundIdent {
  std::string_view name;
  Ident ident;
};

// A template, made once per generator and kept at namespace scope next to it:
//
//   const Template kAsDyn(R"(impl ::quorvel::obj::AsDyn<#dyn> for #class { ... })");
//
// It is lexed and checked on first use (thread-safe); a call then only substitutes. Every
// template registers itself while the program starts, so that one test checks them all
// (`first`, `next`, `check`). Only for objects of static storage duration: the registry
// keeps the address for the whole run.
class Template {
 public:
  explicit Template(std::string_view text);
  // With variables bound at the definition (generated locals): every call leaves them out.
  Template(std::string_view text, std::initializer_list<BoundIdent> bound);
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;
  ~Template();

  std::string_view text() const { return text_; }

  // Lexes and checks the template if not done yet; throws Panic with the fault.
  void check() const;

  // The registered templates, the last registered first.
  static const Template* first();
  const Template* next() const { return next_; }

 private:
  friend TokenStream quote(const Template&, std::initializer_list<QuoteVar>);
  friend TokenStream quote_spanned(Span, const Template&, std::initializer_list<QuoteVar>);
  const CompiledTemplate& compiled() const;

  std::string_view text_;
  std::vector<BoundIdent> bound_;
  const Template* next_;
  // Made on first use, under `mutex_`. Not with `std::call_once`: an allocation that fails
  // while the template is made must leave it unmade for the next call, and its exception
  // must not unwind through the C library's frames, whose unwinding can abort under memory
  // pressure.
  mutable std::mutex mutex_;
  mutable std::atomic<const CompiledTemplate*> compiled_{nullptr};
  mutable bool faulty_ = false;
  mutable std::string fault_;
};

// The template's tokens with every `#name` and `#(...)*` expanded; new tokens at the call site.
TokenStream quote(const Template& tmpl, std::initializer_list<QuoteVar> vars = {});

// The same, with every new token at `span`.
TokenStream quote_spanned(Span span, const Template& tmpl,
                          std::initializer_list<QuoteVar> vars = {});

// Ad-hoc templates, lexed and checked at every call: for tests and tools, whose templates
// are made on the spot. Generators use a `Template`.
TokenStream quote_text(std::string_view text, std::initializer_list<QuoteVar> vars = {});
TokenStream quote_text_spanned(Span span, std::string_view text,
                               std::initializer_list<QuoteVar> vars = {});
// With variables bound as a `Template` binds them.
TokenStream quote_text_bound(std::string_view text, std::initializer_list<BoundIdent> bound,
                             std::initializer_list<QuoteVar> vars = {});

// One argument of `format_ident`: an identifier (its name without `r#`), text or an integer.
// Borrows its text: it lives only for one call.
class IdentPart {
 public:
  IdentPart(const Ident& ident) : text_(ident.name()) {}
  IdentPart(std::string_view text) : text_(text) {}
  IdentPart(const std::string& text) : text_(text) {}
  IdentPart(const char* text) : text_(text) {}
  template <quote_detail::Integer T>
  IdentPart(T value) : number_(std::to_string(value)), text_(number_) {}
  IdentPart(const IdentPart&) = delete;
  IdentPart& operator=(const IdentPart&) = delete;

  std::string_view text() const { return text_; }

 private:
  std::string number_;
  std::string_view text_;
};

// `fmt` with each `{}` replaced by the next part, made an identifier at `span`.
Ident format_ident_parts(Span span, std::string_view fmt, std::initializer_list<IdentPart> parts);

template <class... Parts>
Ident format_ident(std::string_view fmt, const Parts&... parts) {
  return format_ident_parts(Span::call_site(), fmt, {IdentPart(parts)...});
}

template <class... Parts>
Ident format_ident(Span span, std::string_view fmt, const Parts&... parts) {
  return format_ident_parts(span, fmt, {IdentPart(parts)...});
}

}  // namespace quorvel
