#pragma once

// The quasi-quoter: token streams written as templates that read like the Rust they produce.
//
// Interpolation. `#name` in a template stands for the variable `name`:
//
//   quote(R"(
//     impl ::quorvel::obj::AsDyn<#dyn> for #self {
//       fn dyn_upcast(&self) -> &(#dyn + 'static) { self }
//     }
//   )", {{"dyn", dyn_ty}, {"self", self_ty}});
//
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
//   std::vector<T>                            a list, for repetition (below)
//
// Text becomes tokens only by lexing (`lex_fragment`), an identifier only through
// `Ident::make` or `format_ident`: a plain string is always a string literal.
//
//   quote("StringName::from(#name)", {{"name", "jump"}});     // StringName::from("jump")
//   quote("[T; #n]", {{"n", size_t{2}}});                      // [T; 2usize]
//   quote("skipped: #s", {{"s", false}});                       // skipped: false
//   quote("for _ in 0..#k {}", {{"k", size_t{100}}});           // 0..100usize: numbers
//                                                              // written in the template
//                                                              // stay as written
//
// Repetition. `#(...)*` repeats its body once per element of the lists named inside it,
// in lockstep; `#(...),*` puts a separator between the repetitions, which may be any one
// punctuation character. Variables that are no lists repeat unchanged. Lists that one
// repetition names must have the same length; repetitions nest (a list of lists).
//
//   quote("let (#(#p,)*) = params;", {{"p", params}});          // let (a, b,) = params;
//   quote("f(#(#p),*)", {{"p", params}});                       // f(a, b)
//   quote("#(#n: #t),*", {{"n", names}, {"t", types}});         // a: i32, b: f64
//   quote("#(#attrs)* fn f() {}", {{"attrs", cfg_attrs}});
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
//   quote_spanned(key.span(), "::quorvel::__deprecated::emit_deprecated_warning!(#id);",
//                 {{"id", Ident::make("class_hidden")}});
//
// Identifiers from text. `format_ident` fills each `{}` with the next argument (an identifier's
// name without `r#`, a string, or an integer in decimal; `{{` and `}}` write braces) and makes
// an identifier through `Ident::make`, at the call site or at a given span:
//
//   format_ident("__quorvel_{}_Funcs", class_name)      // __quorvel_Player_Funcs
//   format_ident(m.span(), "__before_{}", m)             // __before_ready, at `m`'s span
//
// A template or a call that is wrong is a programming error and throws Panic with a message
// naming the fault: a variable the template names but the call lacks, one given twice or
// never used, a list outside a repetition, a repetition naming no list or lists of different
// lengths, a repetition without `*`, a template that does not lex, a `format_ident` with
// more or fewer arguments than `{}`, or a text that is no identifier ("`{text}` is not a valid
// identifier").

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/tokens/span.h"
#include "platform/tokens/token.h"

namespace quorvel {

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
  template <class T>
  requires std::constructible_from<QuoteValue, const T&> QuoteValue(const std::vector<T>& items)
      : v_(List()) {
    auto& list = std::get<List>(v_);
    list.reserve(items.size());
    for (const auto& item : items) list.emplace_back(static_cast<const T&>(item));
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

// The template's tokens with every `#name` and `#(...)*` expanded; new tokens at the call site.
TokenStream quote(std::string_view tmpl, std::initializer_list<QuoteVar> vars = {});

// The same, with every new token at `span`.
TokenStream quote_spanned(Span span, std::string_view tmpl,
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
