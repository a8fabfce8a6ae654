#include "src/class/data_models/fields.h"

namespace quorvel::class_ {

Result<std::vector<parse::NamedField>> named_fields(const parse::Struct& s) {
  return s.fields.named;
}

Result<Fields> parse_fields(std::vector<parse::NamedField>, InitMode) {
  return Failure{SpannedError("field reader not built yet", Span::call_site())};
}

}  // namespace quorvel::class_
