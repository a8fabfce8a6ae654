// Registration code: registration blocks and virtual callbacks of a sample class against
// the Rust file that the compiler tests build and run (tests/rustc/funcs), and the pieces
// (flags, call context, closures) with their errors and spans.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/lex/lexer.h"
#include "src/class/data_models/func.h"
#include "src/util/signatures.h"
#include "tests/src/class/data_models/func_fixture.h"
#include "tests/src/expect_tokens.h"
#include "tests/src/test_support.h"

namespace quorvel::class_ {
namespace {

namespace fs = std::filesystem;
using testing::definition;
using testing::Method;
using testing::player;
using testing::Pos;
using testing::signature;
using testing::Source;
using testing::tokens_match;

std::optional<parse::Type> trait_named(std::string_view name) {
  return parse::Type(TokenStream{Ident::make(name)});
}

// The Rust file of the compiler tests, lexed and parsed.
class RegistrationsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path path = fs::path(QUORVEL_SOURCE_DIR) / "tests/rustc/funcs/app/src/registrations.rs";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    text_ = text.str();
    auto lexed = lex(text_, spans_);
    ASSERT_TRUE(std::holds_alternative<TokenStream>(lexed));
    Result<parse::File> file = parse::parse_file(std::get<TokenStream>(lexed));
    ASSERT_TRUE(file) << file.error().debug();
    file_ = std::move(file).value();
  }

  // The contents of the braces of the file's function `name`.
  TokenStream body_of(std::string_view name) const {
    for (const parse::Item& item : file_.items) {
      const parse::Function* f = item.as_function();
      if (f && f->name() == name && f->body) return f->body->stream();
    }
    ADD_FAILURE() << "no function `" << name << "` in registrations.rs";
    return {};
  }

  std::string text_;
  SourceMap spans_;
  parse::File file_;
};

TEST_F(RegistrationsFile, OneBlockPerMethodInOrder) {
  const Method methods[] = {
      {"fn jump(&mut self, height: f64) -> bool {}"},
      {"fn ping(&self) {}"},
      {"fn describe(&self, prefix: GString) -> GString {}"},
      {"fn hurt(&mut self, _: i64, _bonus: i64) -> i64 {}"},
      {"fn add(a: i64, b: i64) -> i64 {}"},
      {"fn act(this: Gd<Self>, n: i32) -> i32 {}", /*gd_self=*/true},
      {"fn hop(&mut self) -> i64 {}", false, "leap"},
      {"fn on_hit(&self) -> i64 {}", false, "_on_hit", /*is_virtual=*/true},
      {"#[cfg(debug_assertions)] #[doc = \"Only in debug builds.\"] "
       "fn debug_only(&self) -> bool {}"},
      {"#[cfg(any())] fn never(&self) {}"},
      {"fn boom(&self) -> i64 {}"},
  };
  TokenStream blocks;
  for (const Method& m : methods) {
    Source s(m.source);
    Result<TokenStream> block = make_method_registration(player(), definition(s, m));
    ASSERT_TRUE(block) << m.source << ": " << block.error().debug();
    blocks.extend(*block);
  }
  EXPECT_TRUE(tokens_match(body_of("register_player_methods"), spans_, blocks));
}

TEST_F(RegistrationsFile, VirtualCallbacks) {
  struct Case {
    const char* function;  // in registrations.rs
    const char* method;    // empty: `SignatureInfo::fn_ready`
    BeforeHookMode hook;
    const char* trait;  // empty: none
  } cases[] = {
      {"player_ready_callback", "fn ready(&mut self) {}", BeforeHookMode::HookThenMethod, "INode"},
      {"player_process_callback", "fn process(&mut self, delta: f64) {}", BeforeHookMode::NoHook,
       "INode"},
      {"player_label_callback", "fn label(&self) -> GString {}", BeforeHookMode::NoHook, "INode"},
      {"player_generated_ready_callback", "", BeforeHookMode::HookOnly, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.function);
    SignatureInfo sig = *c.method ? signature(Source(c.method)) : SignatureInfo::fn_ready();
    std::optional<parse::Type> trait = *c.trait ? trait_named(c.trait) : std::nullopt;
    EXPECT_TRUE(tokens_match(body_of(c.function), spans_,
                             make_virtual_callback(player(), sig, c.hook, trait)));
  }
}

TEST(MethodFlags, ByReceiverAndScriptVirtual) {
  struct Case {
    ReceiverType receiver;
    bool is_virtual;
    const char* flags;  // null: the message below
  } cases[] = {
      {ReceiverType::SharedRef, false,
       "::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::CONST"},
      {ReceiverType::SharedRef, true,
       "::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::CONST"
       " | ::quorvel::global::MethodFlags::VIRTUAL"},
      {ReceiverType::MutRef, false, "::quorvel::global::MethodFlags::NORMAL"},
      {ReceiverType::MutRef, true,
       "::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::VIRTUAL"},
      {ReceiverType::GdSelf, false, "::quorvel::global::MethodFlags::NORMAL"},
      {ReceiverType::GdSelf, true,
       "::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::VIRTUAL"},
      {ReceiverType::Static, false,
       "::quorvel::global::MethodFlags::NORMAL | ::quorvel::global::MethodFlags::STATIC"},
      {ReceiverType::Static, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.receiver) * 2 + c.is_virtual);
    MethodFlags flags = make_method_flags(c.receiver, c.is_virtual);
    if (c.flags) {
      ASSERT_TRUE(flags.ok());
      EXPECT_TRUE(tokens_match(c.flags, *flags.flags));
    } else {
      ASSERT_FALSE(flags.ok());
      EXPECT_EQ(flags.error, "#[func(virtual)] is not allowed for associated (static) functions");
    }
  }
}

TEST(MakeMethodRegistration, ScriptVirtualStaticFunctionFailsAtItsName) {
  //        0        1         2
  //        1234567890123456789012345
  Source s("#[doc = \"x\"] fn make(size: i32) -> Gd<Self> {}");
  Result<TokenStream> r =
      make_method_registration(player(), definition(s, Method{.source = "", .is_virtual = true}));
  ASSERT_FALSE(r);
  ASSERT_EQ(r.error().entries().size(), 1u);
  EXPECT_EQ(r.error().entries()[0].message,
            "#[func(virtual)] is not allowed for associated (static) functions");
  EXPECT_EQ(s.pos(r.error().span()), (Pos{1, 17}));
}

TEST(MakeCallContext, ClassAndMethodAsStrings) {
  EXPECT_TRUE(tokens_match(R"(::quorvel::meta::CallContext::func("Player", "jump"))",
                           make_call_context("Player", "jump")));
}

TEST(MakeForwardingClosure, StaticMethodIgnoresTheHookAndHasNoInstance) {
  Source s("fn make(size: i32) -> Gd<Self> {}");
  for (BeforeHookMode hook : {BeforeHookMode::NoHook, BeforeHookMode::HookOnly}) {
    EXPECT_TRUE(tokens_match(R"(
      |_, params| {
          let (size,) = params;
          Player::make(size)
      }
    )",
                             make_forwarding_closure(player(), signature(s), hook, std::nullopt)));
  }
}

TEST(MakeForwardingClosure, GdSelfWithoutParameters) {
  Source s("fn act(this: Gd<Self>) {}");
  SignatureInfo sig = signature(s, /*has_gd_self=*/true);
  EXPECT_TRUE(
      tokens_match(R"(
    |instance_ptr, params| {
        let () = params;
        let storage = unsafe { ::quorvel::private::as_storage::<Player>(instance_ptr) };
        Player::act(::quorvel::private::Storage::get_gd(storage),)
    }
  )",
                   make_forwarding_closure(player(), sig, BeforeHookMode::NoHook, std::nullopt)));
}

// The identifiers of `tokens` with the text `name`, in order, at any depth.
std::vector<Ident> idents_named(const TokenStream& tokens, std::string_view name) {
  std::vector<Ident> out;
  for (const TokenTree& t : tokens) {
    if (t.is_ident(name)) out.push_back(*t.ident());
    if (const Group* g = t.group()) {
      std::vector<Ident> inner = idents_named(g->stream(), name);
      out.insert(out.end(), inner.begin(), inner.end());
    }
  }
  return out;
}

// A user's parameter named like a local of the closure stays the user's name: the two
// carry different spans, and each use takes the span of the binding it means.
TEST(MakeForwardingClosure, LocalsAreGeneratedNamesBesideTheUsersParameters) {
  //        0        1         2         3         4         5
  //        123456789012345678901234567890123456789012345678901234567
  Source s("fn hit(&mut self, storage: f64, instance: f64, instance_ptr: f64, params: f64) {}");
  TokenStream closure =
      make_forwarding_closure(player(), signature(s), BeforeHookMode::HookThenMethod, std::nullopt);
  struct Case {
    const char* name;
    uint32_t user_col;
    // Per occurrence in the closure: the user's (true) or the generated local (false).
    std::vector<bool> users;
  } cases[] = {
      // |instance_ptr, params| { let (storage, instance, instance_ptr, params,) = params;
      //   let storage = ..(instance_ptr); let mut instance = ..(storage);
      //   instance.__before_hit(); instance.hit(storage, instance, instance_ptr, params) }
      {"storage", 19, {true, false, false, true}},
      {"instance", 33, {true, false, false, false, true}},
      {"instance_ptr", 48, {false, true, false, true}},
      {"params", 67, {false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Ident> found = idents_named(closure, c.name);
    ASSERT_EQ(found.size(), c.users.size());
    for (size_t i = 0; i < found.size(); ++i) {
      if (c.users[i]) {
        EXPECT_FALSE(found[i].span().is_mixed_site()) << "occurrence " << i;
        EXPECT_EQ(s.pos(found[i].span()), (Pos{1, c.user_col})) << "occurrence " << i;
      } else {
        // Hygienic, and reported at the macro call site.
        EXPECT_TRUE(found[i].span().is_mixed_site()) << "occurrence " << i;
        EXPECT_TRUE(found[i].span().location().is_call_site()) << "occurrence " << i;
      }
    }
  }
  // The hook is named after the method, at the method's place.
  std::vector<Ident> hook = idents_named(closure, "__before_hit");
  ASSERT_EQ(hook.size(), 1u);
  EXPECT_EQ(s.pos(hook[0].span()), (Pos{1, 4}));
}

// A parameter written with a leading underscore is passed on under its name without it; that
// name is no generated local either: `_storage` stays apart from the closure's `storage`.
TEST(MakeForwardingClosure, UnderscoreParametersAreApartFromTheLocals) {
  Source s("fn hit(&mut self, _storage: f64, _instance: f64, _instance_ptr: f64, _params: f64) {}");
  TokenStream closure =
      make_forwarding_closure(player(), signature(s), BeforeHookMode::NoHook, std::nullopt);
  struct Case {
    const char* name;
    // Per occurrence in the closure: the parameter (true) or the generated local (false).
    std::vector<bool> params;
  } cases[] = {
      {"storage", {true, false, false, true}},
      {"instance", {true, false, false, true}},
      {"instance_ptr", {false, true, false, true}},
      {"params", {false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Ident> found = idents_named(closure, c.name);
    ASSERT_EQ(found.size(), c.params.size());
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].span().is_mixed_site(), !c.params[i]) << "occurrence " << i;
    }
  }
}

}  // namespace
}  // namespace quorvel::class_
