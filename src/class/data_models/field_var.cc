#include "src/class/data_models/field_var.h"

#include "src/util/list_parser.h"

namespace quorvel::class_ {

using util::KvParser;
using util::KvValue;
using util::ListParser;

FieldHint FieldHint::new_(Ident hint, std::optional<TokenStream> hint_string) {
  if (!hint_string) return Hint{std::move(hint)};
  return HintWithString{std::move(hint), std::move(*hint_string)};
}

std::string_view prefix(GetSet kind) { return kind == GetSet::Get ? "get_" : "set_"; }

Result<GetterSetter> GetterSetter::parse(KvParser& parser, std::string_view key) {
  std::optional<std::optional<KvValue>> entry = parser.handle_any(key);
  if (!entry) return GetterSetter(Omitted{});
  if (!*entry) return GetterSetter(Generated{});
  TRY(Ident name, (*entry)->ident());
  return GetterSetter(Custom{std::move(name)});
}

Result<FieldVar> FieldVar::new_from_kv(KvParser& parser) {
  FieldVar var;
  var.span = parser.span();
  TRY(var.getter, GetterSetter::parse(parser, "get"));
  TRY(var.setter, GetterSetter::parse(parser, "set"));
  // Naming neither accessor means both; naming one gives that one alone.
  if (var.getter.is_omitted() && var.setter.is_omitted()) {
    var.getter = GetterSetter::Generated{};
    var.setter = GetterSetter::Generated{};
  }

  TRY(std::optional<Ident> hint, parser.handle_ident("hint"));
  if (hint) {
    // Without `hint`, a `hint_string` stays for the caller to reject.
    TRY(std::optional<TokenStream> hint_string, parser.handle_expr("hint_string"));
    var.hint = FieldHint::new_(std::move(*hint), std::move(hint_string));
  }

  TRY(std::optional<ListParser> usage, parser.handle_array("usage_flags"));
  if (usage) {
    UsageFlags::Custom custom;
    while (true) {
      TRY(std::optional<Ident> flag, usage->next_ident());
      if (!flag) break;
      custom.flags.push_back(std::move(*flag));
    }
    TRY_VOID(usage->finish());
    var.usage_flags = std::move(custom);
  }
  return var;
}

}  // namespace quorvel::class_
