#pragma once

// Pieces of generated code that several generators emit the same way.

#include <string_view>

#include "platform/quote/quote.h"
#include "platform/tokens/token.h"

namespace quorvel::util {

// The statement by which a class or one of its impl blocks registers with the runtime:
//
//   ::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
//     ::quorvel::private::ClassPlugin::new::<#class>(
//       ::quorvel::private::PluginItem::#kind(#payload)));
//
// `kind` is the plugin item's variant ("Struct", "InherentImpl", "ITraitImpl", "DynTraitImpl"),
// `payload` its argument.
TokenStream make_plugin_registration(const QuoteValue& class_ty, std::string_view kind,
                                     const TokenStream& payload);

// The editor tool check of generated virtual dispatch: empty in this system.
TokenStream make_virtual_tool_check();

}  // namespace quorvel::util
