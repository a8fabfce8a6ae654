// Signature analysis: receiver kinds, parameter names and types, `Self` mapping, the
// return type and the two signatures that end the macro call.
#include "src/class/data_models/func.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/util/signatures.h"
#include "tests/src/expect_tokens.h"
#include "tests/src/test_support.h"

namespace quorvel::class_ {
namespace {

using testing::Pos;
using testing::Source;
using testing::tokens_match;

// The method `text` of an impl block of `Player`, analysed.
struct Analysed {
  Source source;
  Ident class_name = Ident::make("Player");
  SignatureInfo sig;

  Analysed(std::string_view text, bool has_gd_self = false)
      : source(text), sig(analyse(source, class_name, has_gd_self)) {}

  static SignatureInfo analyse(const Source& s, const Ident& class_name, bool has_gd_self) {
    parse::Item item = s.item();
    return into_signature_info(util::reduce_to_signature(*item.as_function()), class_name,
                               has_gd_self);
  }
};

std::string names(const SignatureInfo& sig) {
  std::string out;
  for (const Ident& p : sig.param_idents) out += (out.empty() ? "" : ", ") + p.to_string();
  return out;
}

// The parameter types, separated by `;`.
TokenStream types(const SignatureInfo& sig) {
  TokenStream out;
  for (const parse::Type& t : sig.param_types) {
    if (!out.empty()) out.push(Punct(';'));
    out.extend(t.tokens);
  }
  return out;
}

const char* receiver_name(ReceiverType r) {
  switch (r) {
    case ReceiverType::SharedRef:
      return "SharedRef";
    case ReceiverType::MutRef:
      return "MutRef";
    case ReceiverType::GdSelf:
      return "GdSelf";
    case ReceiverType::Static:
      return "Static";
  }
  return "?";
}

TEST(IntoSignatureInfo, ReceiverNamesTypesAndReturnType) {
  struct Case {
    const char* fn;
    bool has_gd_self;
    const char* receiver;
    const char* names;
    const char* types;  // separated by `; `
    const char* ret;    // as Rust
  } cases[] = {
      {"fn f(&self, _: i32, _: f32, _count: i64, value: Self) -> Option<Self> {}", false,
       "SharedRef", "__unnamed_0, __unnamed_1, count, value", "i32; f32; i64; Player",
       "Option<Player>"},
      {"fn f(&mut self) {}", false, "MutRef", "", "", "()"},
      {"fn f(mut self) {}", false, "MutRef", "", "", "()"},
      {"fn f(&'a mut self) {}", false, "MutRef", "", "", "()"},
      {"fn f(&'a self) {}", false, "SharedRef", "", "", "()"},
      {"fn f(mut self: Box<Self>) {}", false, "MutRef", "", "", "()"},
      {"fn f() {}", false, "Static", "", "", "()"},
      {"fn f() {}", true, "GdSelf", "", "", "()"},
      {"fn f(n: i32) -> Gd<Self> {}", true, "GdSelf", "n", "i32", "Gd<Player>"},
      // `mut` and attributes of a parameter are dropped.
      {"fn f(&self, #[allow(unused)] mut count: i32) {}", false, "SharedRef", "count", "i32", "()"},
      // One leading underscore goes; a keyword left over gets `_`.
      {"fn f(_self: i32, _type: u8, __x: u16, _union: u32) {}", false, "Static",
       "self_, type_, _x, union", "i32; u8; u16; u32", "()"},
      // Named parameters do not advance the unnamed count.
      {"fn f(a: i32, _: i32, b: i32, _: i32) {}", false, "Static", "a, __unnamed_0, b, __unnamed_1",
       "i32; i32; i32; i32", "()"},
      // What is left after `_` is no identifier: the written name stays.
      {"fn f(_1: i32, __: i32) {}", false, "Static", "_1, __", "i32; i32", "()"},
      // A pattern has no name to pass on and is numbered like `_`.
      {"fn f(&self, (a, b): (i32, i32), _: u8) {}", false, "SharedRef", "__unnamed_0, __unnamed_1",
       "(i32, i32); u8", "()"},
      {"fn f(r#type: i32) {}", false, "Static", "r#type", "i32", "()"},
      // `Self` at every depth; `Self::Assoc` and generic arguments.
      {"fn f(x: (Self, [Self; 2]), y: Self::Assoc, z: Vec<Option<Self>>) -> (Self,) {}", false,
       "Static", "x, y, z", "(Player, [Player; 2]); Player::Assoc; Vec<Option<Player>>",
       "(Player,)"},
      // Qualifiers, generics, where clause and visibility are dropped silently.
      {"pub async unsafe fn f<T>(t: T) -> T where T: Copy {}", false, "Static", "t", "T", "T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fn);
    Analysed a(c.fn, c.has_gd_self);
    EXPECT_EQ(a.sig.method_name.to_string(), "f");
    EXPECT_STREQ(receiver_name(a.sig.receiver_type), c.receiver);
    EXPECT_EQ(names(a.sig), c.names);
    EXPECT_EQ(a.sig.param_idents.size(), a.sig.param_types.size());
    EXPECT_TRUE(tokens_match(c.types, types(a.sig)));
    EXPECT_TRUE(tokens_match(c.ret, a.sig.return_type));
  }
}

TEST(IntoSignatureInfo, RejectedReceiversEndTheMacroCall) {
  struct Case {
    const char* fn;
    bool has_gd_self;
    const char* message;
  } cases[] = {
      {"fn consume(self) {}", false, "Receiver not supported"},
      {"fn ready(self) {}", false, "Receiver not supported"},
      {"fn f(self: &Self) {}", false, "Receiver not supported"},
      {"fn f(&self) {}", true,
       "has_gd_self is true for a signature starting with a Receiver param."},
      {"fn f(mut self) {}", true,
       "has_gd_self is true for a signature starting with a Receiver param."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fn);
    EXPECT_EQ(testing::panic_message([&] { Analysed a(c.fn, c.has_gd_self); }), c.message);
  }
}

TEST(IntoSignatureInfo, SpansOfNamesAndMappedTypes) {
  //            0        1         2         3         4         5
  //            123456789012345678901234567890123456789012345678901234567
  Analysed a("fn hit(&self, _: i32, _d: i32, storage: (Self, [u8; 2])) {}");
  EXPECT_EQ(a.source.pos(a.sig.method_name.span()), (Pos{1, 4}));
  // A numbered parameter is a generated name; a parameter without its underscore is at the
  // call site, apart from the generated locals (`_storage` is not the local `storage`);
  // written ones keep their place.
  EXPECT_TRUE(a.sig.param_idents[0].span().is_mixed_site());
  EXPECT_TRUE(a.sig.param_idents[1].span().is_call_site());
  EXPECT_EQ(a.source.pos(a.sig.param_idents[2].span()), (Pos{1, 32}));
  // The mapped tuple is a new group at the call site; `Self` became the class name with the
  // class name's span, the other tokens keep theirs.
  const TokenStream& ty = a.sig.param_types[2].tokens;
  ASSERT_EQ(ty.size(), 1u);
  ASSERT_TRUE(ty[0].is_group());
  EXPECT_TRUE(ty[0].span().is_call_site());
  const TokenStream& inner = ty[0].group()->stream();
  EXPECT_EQ(inner[0].span(), a.class_name.span());
  EXPECT_TRUE(inner[2].span().is_call_site());  // `[u8; 2]`, rebuilt
  EXPECT_EQ(a.source.pos(inner[2].group()->stream()[0].span()), (Pos{1, 49}));
}

TEST(IntoSignatureInfo, SelfDeepInsideATypeIsMappedWithoutRecursion) {
  const int depth = 100000;
  std::string ty = std::string(depth, '(') + "Self" + std::string(depth, ')');
  Analysed a("fn f(x: " + ty + ") {}");
  const TokenStream* at = &a.sig.param_types[0].tokens;
  for (int i = 0; i < depth; ++i) {
    ASSERT_TRUE(at->size() == 1 && (*at)[0].is_group()) << "depth " << i;
    at = &(*at)[0].group()->stream();
  }
  ASSERT_EQ(at->size(), 1u);
  EXPECT_TRUE((*at)[0].is_ident("Player"));
}

TEST(MapSelfToClassName, KeepsEveryOtherToken) {
  Source s("&'a mut Self::Item<Self> + self::Selfish");
  TokenStream mapped = map_self_to_class_name(s.tokens(), Ident::make("Player"));
  EXPECT_TRUE(tokens_match("&'a mut Player::Item<Player> + self::Selfish", mapped));
  // Tokens other than `Self` are the written ones, spans included.
  EXPECT_EQ(s.pos(mapped[0].span()), (Pos{1, 1}));
  EXPECT_EQ(s.pos(mapped[mapped.size() - 1].span()), (Pos{1, 34}));
}

TEST(SignatureInfo, TupleTypeAndReady) {
  Analysed none("fn f() {}");
  EXPECT_TRUE(tokens_match("((),)", none.sig.tuple_type()));
  Analysed two("fn f(a: i32, b: f32) {}");
  EXPECT_TRUE(tokens_match("((), i32, f32)", two.sig.tuple_type()));
  Analysed ret("fn f(&self, a: Self) -> Self {}");
  EXPECT_TRUE(tokens_match("(Player, Player)", ret.sig.tuple_type()));

  SignatureInfo ready = SignatureInfo::fn_ready();
  EXPECT_EQ(ready.method_name.to_string(), "ready");
  EXPECT_TRUE(ready.method_name.span().is_call_site());
  EXPECT_EQ(ready.receiver_type, ReceiverType::MutRef);
  EXPECT_TRUE(ready.param_idents.empty());
  EXPECT_TRUE(tokens_match("((),)", ready.tuple_type()));
}

}  // namespace
}  // namespace quorvel::class_
