// #[derive(Export)]: an empty `Export` impl; the item is checked as the conversion derive
// checks it.
#include "src/derive/derive_export.h"

#include "platform/quote/quote.h"
#include "src/derive/data_models/verev_convert.h"

namespace quorvel::derive {

const Template kExportImpl("impl ::quorvel::register::property::Export for #name {}");

Result<TokenStream> derive_export(parse::Item item) {
  TRY(VerevConvert convert, VerevConvert::parse_declaration(std::move(item)));
  return quote(kExportImpl, {{"name", convert.ty_name}});
}

}  // namespace quorvel::derive
