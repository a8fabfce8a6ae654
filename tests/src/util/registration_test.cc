#include "src/util/registration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/lex/lexer.h"
#include "tests/src/test_support.h"

namespace quorvel::util {
namespace {

TEST(PluginRegistration, WrapsThePayloadInTheClassPluginOfItsKind) {
  TokenStream payload = *lex_fragment("::quorvel::private::InherentImpl::new::<Player>()");
  TokenStream expected = *lex_fragment(
      "::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private; "
      "::quorvel::private::ClassPlugin::new::<Player>("
      "::quorvel::private::PluginItem::InherentImpl("
      "::quorvel::private::InherentImpl::new::<Player>())));");
  TokenStream out = make_plugin_registration(Ident::make("Player"), "InherentImpl", payload);
  EXPECT_TRUE(out.same_tokens(expected, false)) << out.to_string();
}

TEST(VirtualToolCheck, IsEmpty) { EXPECT_TRUE(make_virtual_tool_check().empty()); }

}  // namespace
}  // namespace quorvel::util
