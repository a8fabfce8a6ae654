// Not built yet: reports one compile error at the macro call site.
#include "src/class/data_models/interface_trait_impl.h"

namespace quorvel::class_ {

Result<TokenStream> transform_trait_impl(parse::Impl) {
  return Failure{SpannedError("#[verev_api] on interface impl blocks is not available yet",
                              Span::call_site())};
}

}  // namespace quorvel::class_
