/*
 * Fills a fixed quote template with the class, the variant and its payload to produce the
 * registration statement.
 */
#include "src/util/registration.h"

#include "src/util/ident.h"

namespace quorvel::util {

const Template kPluginRegistration(R"(
    ::quorvel::sys::plugin_add!(__VEREV_PLUGIN_REGISTRY in ::quorvel::private;
      ::quorvel::private::ClassPlugin::new::<#class>(
        ::quorvel::private::PluginItem::#kind(#payload)
      )
    );
  )");

TokenStream make_plugin_registration(const QuoteValue& class_ty, std::string_view kind,
                                     const TokenStream& payload) {
  // The variant name arrives as text and is made an identifier token, to stand after
  // `PluginItem::`.
  return quote(kPluginRegistration,
               {{"class", class_ty}, {"kind", ident(kind)}, {"payload", payload}});
}

TokenStream make_virtual_tool_check() { return TokenStream(); }

}  // namespace quorvel::util
