#include "src/util/cfg_attrs.h"

#include <string_view>

#include "platform/tokens/token.h"

namespace quorvel::util {

namespace {

// Whether the compiler's rendering of `tokens` holds the text `cfg(`. The compiler writes
// an identifier directly followed by a parenthesis group without a space (`cfg(test)`),
// where our rendering puts one, so the text is found where it would be: an identifier
// ending in `cfg` before a `(...)` group, or a literal holding `cfg(`. Walks groups with
// an explicit stack, however deep they nest.
bool renders_cfg_call(const TokenStream& tokens) {
  std::vector<const TokenStream*> work{&tokens};
  while (!work.empty()) {
    const TokenStream& ts = *work.back();
    work.pop_back();
    for (size_t i = 0; i < ts.size(); ++i) {
      const TokenTree& t = ts[i];
      if (const Literal* lit = t.literal()) {
        if (lit->text().find("cfg(") != std::string_view::npos) return true;
      } else if (const Ident* id = t.ident()) {
        std::string_view name = id->name();
        if (name.size() >= 3 && name.substr(name.size() - 3) == "cfg" && i + 1 < ts.size() &&
            ts[i + 1].is_group(Delimiter::Parenthesis)) {
          return true;
        }
      } else if (const Group* g = t.group()) {
        work.push_back(&g->stream());
      }
    }
  }
  return false;
}

}  // namespace

bool is_cfg_attr(const parse::Attribute& attr) {
  const Ident* name = attr.single_name();
  if (!name) return false;
  if (*name == "cfg") return true;
  return *name == "cfg_attr" && renders_cfg_call(attr.value);
}

std::vector<parse::Attribute> extract_cfg_attrs(const std::vector<parse::Attribute>& attributes) {
  std::vector<parse::Attribute> cfgs;
  for (const parse::Attribute& attr : attributes) {
    if (is_cfg_attr(attr)) cfgs.push_back(attr);
  }
  return cfgs;
}

}  // namespace quorvel::util
