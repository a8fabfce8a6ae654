// Until the front end lands, every macro answers with one compile error at its call site.
#include "host/abi/dispatch.h"

#include <string>

#include "host/abi/macro_table.h"
#include "platform/tokens/result.h"

namespace quorvel {

TokenStream run_macro(uint8_t index, const TokenStream&, const TokenStream&) {
  if (index >= kMacroTable.size())
    throw Panic("macro index " + std::to_string(index) + " is unknown");
  const MacroEntry& m = kMacroTable[index];
  std::string what = m.kind == MacroKind::Derive ? "#[derive(" + std::string(m.name) + ")]"
                                                 : "#[" + std::string(m.name) + "]";
  TokenStream msg{Literal::string(what + " is not available yet")};
  return TokenStream{Ident::make("compile_error"), Punct('!'), Group(Delimiter::Brace, msg)};
}

}  // namespace quorvel
