/*
 * Checks the renderer that turns a token stream back into Rust text spaced the way people write
 * it. render() lexes a string and renders the result, and the table test compares that with the
 * expected text. The round-trip test lexes the rendered text again and compares flattened tokens,
 * because prettier spacing must never join or split tokens into different ones. The last two tests
 * build streams by hand, for shapes that are awkward to get from source text: groups without
 * delimiters and very deep nesting.
 */
#include "host/cli/readable_render.h"

#include <gtest/gtest.h>

#include "tests/src/test_support.h"

namespace quorvel::cli {
namespace {

std::string render(std::string_view text) {
  return render_readable(testing::Source(text).tokens());
}

// One table row. Both strings hold the same tokens, and only the spaces between them differ.
struct Case {
  const char* tokens;  // the token text rendering
  const char* readable;
};

// Many rows come in pairs where the same character needs different spacing by context. `<` closes
// up in `Vec<T>` but stands apart in `a < b`, and the capitals of `MAX < x` must not make it look
// generic. `-` attaches in `-x` and stands apart in `x - 1`. A group closes up after a name, as in
// `f(x, y)`, but not after a keyword, as in `if (a) {}`. A change to one rule should be checked
// against its partner.
TEST(ReadableRender, SpacesTokensAsPeopleWriteRust) {
  const Case kCases[] = {
      // Attributes.
      {R"(# [doc = "x"])", R"(#[doc = "x"])"},
      {"# ! [allow (unused)]", "#![allow(unused)]"},
      {"# [class (base = Node2D , init)]", "#[class(base = Node2D, init)]"},
      {"# [export (range = (0.0 , 100.0))]", "#[export(range = (0.0, 100.0))]"},
      {"# [cfg (not (feature = \"a\"))] fn f () {}", "#[cfg(not(feature = \"a\"))] fn f() {}"},
      {"# [cfg (unix)] :: m ! () ;", "#[cfg(unix)] ::m!();"},
      {"# [a] (1 , 2) ; # [b] [x]", "#[a] (1, 2); #[b] [x]"},
      // Paths and generics.
      {":: quorvel :: obj :: AsDyn < dyn Health >", "::quorvel::obj::AsDyn<dyn Health>"},
      {"Vec < Vec < T >>", "Vec<Vec<T>>"},
      {"HashMap < K , Vec < V > > :: new ()", "HashMap<K, Vec<V>>::new()"},
      {"C :: new ::< Player , dyn Health > ()", "C::new::<Player, dyn Health>()"},
      {"impl < T : Clone > Tr for S < T > {}", "impl<T: Clone> Tr for S<T> {}"},
      {"fn get < 'a > (x : & 'a str) -> & 'a str", "fn get<'a>(x: &'a str) -> &'a str"},
      {"struct s < T > (T) ;", "struct s<T>(T);"},
      {"type ToVia < 'v > = i64 ;", "type ToVia<'v> = i64;"},
      {"-> < Self as :: m :: Conv > :: Via", "-> <Self as ::m::Conv>::Via"},
      {"use a :: {b , c :: d} ;", "use a::{b, c::d};"},
      {"in :: quorvel :: private", "in ::quorvel::private"},
      {"crate :: a :: b", "crate::a::b"},
      {"Box < dyn Fn (u8) -> u8 >", "Box<dyn Fn(u8) -> u8>"},
      {"Iterator < Item = u8 >", "Iterator<Item = u8>"},
      // Comparisons and shifts keep their spaces.
      {"a < b", "a < b"},
      {"if a < b && c > d {}", "if a < b && c > d {}"},
      {"MAX < x", "MAX < x"},
      {"x << 2 >> 1", "x << 2 >> 1"},
      {"a >= b", "a >= b"},
      // Calls, indexing, macros.
      {"f (x , y)", "f(x, y)"},
      {"a [0] [1]", "a[0][1]"},
      {"x . f () ? . g", "x.f()?.g"},
      {"x . await ?", "x.await?"},
      {"Self (x)", "Self(x)"},
      {"pub (crate) fn f ()", "pub(crate) fn f()"},
      {"let f : fn (u8) -> u8 ;", "let f: fn(u8) -> u8;"},
      {"m ! (a) ; v ! [1] ; n ! { x }", "m!(a); v![1]; n! { x }"},
      {"macro_rules ! m { () => {} }", "macro_rules! m { () => {} }"},
      {"format ! (\"{}\" , 1)", "format!(\"{}\", 1)"},
      // Keywords stay apart from a following group.
      {"if (a) {}", "if (a) {}"},
      {"match (a , b) { _ => () }", "match (a, b) { _ => () }"},
      {"for x in (0 .. n) {}", "for x in (0..n) {}"},
      {"while (a) {}", "while (a) {}"},
      {"return (x)", "return (x)"},
      {"let (a , b) = (1 , 2) ;", "let (a, b) = (1, 2);"},
      {"x = (1) ;", "x = (1);"},
      // Prefix operators attach, binary ones stand apart.
      {"fn f (& self , & mut x : * mut u8) {}", "fn f(&self, &mut x: *mut u8) {}"},
      {"& mut (dyn Health + 'static)", "&mut (dyn Health + 'static)"},
      {"* self = - x - 1 * ! y", "*self = -x - 1 * !y"},
      {"f (- 1 , & & x , ! a)", "f(-1, &&x, !a)"},
      {"a & b | c", "a & b | c"},
      {"if ! done { return - 1 ; }", "if !done { return -1; }"},
      {"a .. b ; .. ; x ..= 3", "a..b; ..; x..=3"},
      {"S { a , .. }", "S { a, .. }"},
      {"| x | x + 1", "|x| x + 1"},
      {"move | | 0", "move || 0"},
      {"'outer : loop { break 'outer ; }", "'outer: loop { break 'outer; }"},
      {"$ x : ident", "$x: ident"},
      {"($ ($ t : ty) ,*) => {$ (impl A for $ t {}) *}",
       "($($t: ty),*) => { $(impl A for $t {})* }"},
      {"$ ($ m : ident) ::+ ; $ ($ r) +. lock ()", "$($m: ident)::+; $($r)+.lock()"},
      {"$ (a) ? $ x", "$(a)? $x"},
      {"(@ register ($ r : tt)) ; x @ Some (_)", "(@register($r: tt)); x @ Some(_)"},
      {"r#type", "r#type"},
      {"() {}", "() {}"},
  };
  // The loop uses EXPECT, so one bad row does not hide the others, and the streamed token text
  // tells which row failed.
  for (const auto& c : kCases) {
    EXPECT_EQ(render(c.tokens), c.readable) << c.tokens;
  }
}

// Each tree's text, with `(`/`)` around a group's trees, spacing left out.
std::vector<std::string> texts(const TokenStream& ts) {
  std::vector<std::string> out;
  for (const auto& t : ts) {
    // Groups are flattened into an opening delimiter, their inner texts and a closing delimiter,
    // so a token that moved into or out of a group changes the list.
    if (auto* g = t.group()) {
      out.push_back(std::string(1, delimiter_open(g->delimiter())));
      for (auto& s : texts(g->stream())) out.push_back(s);
      out.push_back(std::string(1, delimiter_close(g->delimiter())));
    } else if (auto* p = t.punct()) {
      // A punctuation token adds its character but not whether it is joint with the next one. `>>`
      // therefore gives two `>` entries, the same as `> >`, and closing up generics does not count
      // as a difference.
      out.push_back(std::string(1, p->ch()));
    } else {
      out.push_back(t.to_string());
    }
  }
  return out;
}

TEST(ReadableRender, ReadsBackAsTheSameTokens) {
  // These sources hold neighbours that could merge when spaces go: `- - 1`, `a - - b`, `u8 >= v`
  // right after a generic argument, and `r#fn . 0`.
  const char* sources[] = {
      ":: quorvel :: sys :: plugin_add ! (R in :: q :: p ; :: q :: C :: new ::< P > (X (Y :: new "
      "::< P , dyn H > ())))",
      "impl < T > A < T > for B where T : Into < Vec < u8 >> { fn f (& self) -> & 'static str { "
      "\"x\" } }",
      "let x = a < b ; let y : Vec < u8 >= v ; z = - - 1 ; w = a - - b ; & & x ; r#fn . 0",
  };
  for (const char* s : sources) {
    // Both sides go through the lexer, so the comparison is between what the original and the
    // rendered text mean as tokens, not between their spacing.
    EXPECT_EQ(texts(testing::Source(s).tokens()), texts(testing::Source(render(s)).tokens()))
        << s << "\n -> " << render(s);
  }
}

TEST(ReadableRender, InvisibleGroupsAddNoDelimiters) {
  TokenStream inner = testing::Source("Vec < u8 >").tokens();
  TokenStream ts = testing::Source("let x :").tokens();
  // The type sits in a group with no visible delimiter. Its tokens must be spaced as if they stood
  // directly in the outer stream, including the gap between the closing `>` and the `=` that
  // follows.
  ts.push(Group(Delimiter::None, inner));
  ts.extend(testing::Source("= f () ;").tokens());
  EXPECT_EQ(render_readable(ts), "let x: Vec<u8> = f();");
}

TEST(ReadableRender, DeepNestingNeedsNoRecursion) {
  constexpr int kDepth = 100000;
  TokenStream ts;
  // Each pass wraps the stream built so far in one more pair of parentheses. Moving it in avoids
  // handing over a copy of the nested stream at each of the 100000 levels.
  for (int i = 0; i < kDepth; ++i) ts = TokenStream{Group(Delimiter::Parenthesis, std::move(ts))};
  std::string out = render_readable(ts);
  // The innermost stream is empty, so the text is 100000 opening parentheses followed by as many
  // closing ones, with no spaces.
  EXPECT_EQ(out, std::string(kDepth, '(') + std::string(kDepth, ')'));
}

}  // namespace
}  // namespace quorvel::cli
