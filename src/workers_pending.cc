// Workers not built yet: each reports one compile error at the macro call site. A worker's
// stub goes when the worker itself lands in its own file.
#include <string>

#include "src/class/derive_verev_class.h"
#include "src/class/verev_api.h"

namespace quorvel::class_ {

namespace {

Failure not_available(std::string_view macro) {
  return Failure{SpannedError(std::string(macro) + " is not available yet", Span::call_site())};
}

}  // namespace

Result<TokenStream> derive_verev_class(parse::Item) {
  return not_available("#[derive(VerevClass)]");
}

Result<TokenStream> attribute_verev_api(TokenStream, parse::Item) {
  return not_available("#[verev_api]");
}

}  // namespace quorvel::class_
