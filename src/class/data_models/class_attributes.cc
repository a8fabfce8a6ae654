#include "src/class/data_models/class_attributes.h"

namespace quorvel::class_ {

bool ClassAttributes::is_editor_plugin() const { return base_class == "EditorPlugin"; }

Result<ClassAttributes> parse_struct_attributes(const parse::Struct&) {
  return Failure{SpannedError("class attribute reader not built yet", Span::call_site())};
}

Result<std::optional<bool>> handle_opposite_keys(util::KvParser&, std::string_view,
                                                 std::string_view) {
  return Failure{SpannedError("opposite keys reader not built yet", Span::call_site())};
}

Status post_validate(const Ident&, bool) { return ok_status(); }

bool is_class_virtual_extension(std::string_view) { return false; }
bool is_class_editor_only(std::string_view) { return false; }

}  // namespace quorvel::class_
