/*
 * Turns the keys of a `#[var]` attribute into a `FieldVar`, and a requested accessor into the
 * tokens that property registration places. Parsing comes first: `FieldVar::new_from_kv` reads
 * both accessors through `GetterSetter::parse`, then the hint and the usage flags, all from one
 * parser that the caller still has to finish. Later `GetterSetter::to_impl` yields nothing,
 * generated code or an existence check. Malformed input comes back as an error result, while a
 * failed registration of generated code is a panic.
 */
#include "src/class/data_models/field_var.h"

#include "platform/quote/quote.h"
#include "src/class/data_models/field.h"
#include "src/class/data_models/func.h"
#include "src/class/derive_verev_class.h"
#include "src/util/funcs_collection.h"
#include "src/util/list_parser.h"
#include "src/util/signatures.h"

namespace quorvel::class_ {

using util::KvParser;
using util::KvValue;
using util::ListParser;

FieldHint FieldHint::new_(Ident hint, std::optional<TokenStream> hint_string) {
  if (!hint_string) return Hint{std::move(hint)};
  return HintWithString{std::move(hint), std::move(*hint_string)};
}

namespace {

const Template kVia("<#ty as ::quorvel::meta::VerevConvert>::Via");
const Template kGetter(R"(
  pub fn #name(&self) -> #via {
    <#ty as ::quorvel::register::property::Var>::get_property(&self.#f)
  }
)");
const Template kSetter(R"(
  pub fn #name(&mut self, #f: #via) {
    <#ty as ::quorvel::register::property::Var>::set_property(&mut self.#f, #f);
  }
)");

}  // namespace

std::string_view prefix(GetSet kind) { return kind == GetSet::Get ? "get_" : "set_"; }

Result<GetterSetter> GetterSetter::parse(KvParser& parser, std::string_view key) {
  // The outer optional tells whether the key is there, the inner one whether it has a value: no
  // `get` leaves the outer empty, `get` alone leaves the inner empty, and `get = hp` fills both.
  // The outer must be tested first, since the next test dereferences it.
  std::optional<std::optional<KvValue>> entry = parser.handle_any(key);
  if (!entry) return GetterSetter(Omitted{});
  if (!*entry) return GetterSetter(Generated{});
  TRY(Ident name, (*entry)->ident());
  return GetterSetter(Custom{std::move(name)});
}

std::optional<GetterSetterImpl> GetterSetter::to_impl(const Ident& class_name, GetSet kind,
                                                      const Field& field) const {
  if (is_omitted()) return std::nullopt;
  if (const Custom* custom = as_custom()) return GetterSetterImpl::from_custom_impl(custom->name);
  // Neither omitted nor custom, so generated; the class, the kind and the field matter in this
  // case alone.
  return GetterSetterImpl::from_generated_impl(class_name, kind, field);
}

GetterSetterImpl GetterSetterImpl::from_generated_impl(const Ident& class_name, GetSet kind,
                                                       const Field& field) {
  const Ident& f = field.name;
  const parse::Type& ty = field.ty;
  Ident function_name = format_ident("{}{}", prefix(kind), f);

  // The setter's parameter is the field's own name: the registration passes it on under
  // that name, and the body sees nothing else of this system's.
  // The registration gets the signature's analysis straight from its parts, as analysing
  // the generated signature would give it: `Self` in the field's type becomes the class.
  TokenStream via = quote(kVia, {{"ty", ty}});
  GetterSetterImpl out{function_name, {}, {}, {}};
  SignatureInfo info{.method_name = function_name};
  // Each branch describes one function twice, as template text and as `info`: `&self` in the
  // template goes with `SharedRef`, `&mut self` with `MutRef`. Change one without the other and
  // the registration no longer matches the method it calls.
  if (kind == GetSet::Get) {
    out.function_impl =
        quote(kGetter, {{"name", function_name}, {"via", via}, {"ty", ty}, {"f", f}});
    info.receiver_type = ReceiverType::SharedRef;
    info.return_type = map_self_to_class_name(via, class_name);
  } else {
    out.function_impl =
        quote(kSetter, {{"name", function_name}, {"f", f}, {"via", via}, {"ty", ty}});
    int32_t unnamed_counter = 0;
    info.receiver_type = ReceiverType::MutRef;
    // A field `_speed` is registered with the parameter name `speed`, while the generated function
    // keeps `_speed`.
    info.param_idents.push_back(maybe_rename_parameter(f, unnamed_counter));
    info.param_types.push_back(parse::Type(map_self_to_class_name(via, class_name)));
    info.return_type = TokenStream{Group(Delimiter::Parenthesis, {})};
  }

  out.funcs_collection_constant =
      util::make_funcs_collection_constant(class_name, function_name, std::nullopt, {});

  Result<TokenStream> registration =
      make_method_registration(class_name, FuncDefinition{std::move(info), {}, {}, {}, false});
  // Registration rejects a static method that is script-virtual, and this definition is neither,
  // so a failure here is a broken internal assumption and not a user error.
  if (!registration) throw Panic("getter/setter generation should not fail");
  out.export_token = std::move(registration).value();
  return out;
}

GetterSetterImpl GetterSetterImpl::from_custom_impl(const Ident& function_name) {
  // Only a check that the method exists: the user registers it with `#[func]`.
  return GetterSetterImpl{function_name, {}, make_existence_check(function_name), {}};
}

Result<FieldVar> FieldVar::new_from_kv(KvParser& parser) {
  FieldVar var;
  var.span = parser.span();
  TRY(var.getter, GetterSetter::parse(parser, "get"));
  TRY(var.setter, GetterSetter::parse(parser, "set"));
  // Naming neither accessor means both; naming one gives that one alone.
  if (var.getter.is_omitted() && var.setter.is_omitted()) {
    // Plain `#[var]` ends up with both accessors, while `#[var(get)]` keeps its setter omitted.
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
  // An empty list `usage_flags = []` still stores `Custom`, with no flags, and so differs from a
  // missing key, which leaves `Inferred`.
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
