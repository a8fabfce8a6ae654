/*
 * Sorts a struct's named fields into ordinary fields and the base field, reading the attributes of
 * each on the way. `parse_fields` takes a first base and on-ready state from the type, then runs
 * the `read_` helpers in a fixed order over one `Field`, and the hint has the last word before the
 * field is stored. Problems travel two ways: some are appended to `Fields::errors` and parsing
 * goes on, the others return at once and no `Fields` results.
 */
#include "src/class/data_models/fields.h"

#include <string>
#include <utility>

#include "platform/quote/quote.h"
#include "src/util/error.h"
#include "src/util/kv_parser.h"
#include "src/util/paths.h"

namespace quorvel::class_ {

using util::bail_fn;
using util::error_fn;
using util::KvParser;

namespace {

const Template kInitDefaultDeprecated(
    "::quorvel::__deprecated::emit_deprecated_warning!(init_default);");
const Template kOnReadyNode("OnReady::node(#path)");
const Template kTodo("todo!()");

constexpr std::string_view kNodeNeedsOnReady =
    "The key `node` in attribute #[init] requires field of type `OnReady<T>`\n"
    "Help: The syntax #[init(node = \"NodePath\")] is equivalent to "
    "#[init(val = OnReady::node(\"NodePath\"))], which can only be assigned to fields of type "
    "`OnReady<T>`";
constexpr std::string_view kNodeExcludesVal =
    "The key `node` in attribute #[init] is mutually exclusive with the keys `default` and `val`\n"
    "Help: The syntax #[init(node = \"NodePath\")] is equivalent to "
    "#[init(val = OnReady::node(\"NodePath\"))], both aren't allowed since they would override "
    "each other";

// `#[init(val = E)]`, `#[init(default = E)]` or `#[init(node = "Path")]`. The two `node`
// problems are collected; the field then gets `todo!()`, which compiles whatever its type.
Status read_init(const std::vector<parse::Attribute>& attributes, InitMode init_mode, Field& field,
                 Fields& fields) {
  TRY(std::optional<KvParser> parser, KvParser::parse(attributes, "init"));
  if (!parser) return ok_status();
  const Span span = parser->span();
  // Tested after the attribute is known to exist, so a field without `#[init]` passes in every
  // init mode.
  if (init_mode != InitMode::Generated) {
    return bail_fn("field attribute #[init] requires struct attribute #[class(init)]", span);
  }

  TRY(std::optional<TokenStream> val, parser->handle_expr("val"));
  // `default_val` also records that a value was given: the `default` and `node` steps below look
  // at it to find a conflict, so `val` has to be read first.
  if (val) field.default_val = FieldDefault{std::move(*val), span};

  TRY(std::optional<TokenStream> default_, parser->handle_expr("default"));
  if (default_) {
    if (field.default_val) {
      return bail_fn("Cannot use both `val` and `default` keys in #[init]; prefer using `val`",
                     span);
    }
    field.default_val = FieldDefault{std::move(*default_), span};
    fields.deprecations.push_back(quote_spanned(span, kInitDefaultDeprecated));
  }

  TRY(std::optional<TokenStream> node, parser->handle_expr("node"));
  if (node) {
    bool well_formed = true;
    if (!field.is_onready) {
      fields.errors.push_back(error_fn(kNodeNeedsOnReady, span));
      well_formed = false;
    }
    if (field.default_val) {
      fields.errors.push_back(error_fn(kNodeExcludesVal, span));
      well_formed = false;
    }
    TokenStream value = well_formed ? quote(kOnReadyNode, {{"path", *node}}) : quote(kTodo);
    field.default_val = FieldDefault{std::move(value), span};
  }

  // Has to follow the last key taken above, since `finish` rejects the keys that are still in the
  // parser.
  return std::move(*parser).finish();
}

Status read_export(const std::vector<parse::Attribute>& attributes, Field& field) {
  TRY(std::optional<KvParser> parser, KvParser::parse(attributes, "export"));
  if (!parser) return ok_status();
  TRY(field.export_, FieldExport::new_from_kv(*parser));
  return std::move(*parser).finish();
}

Status read_var(const std::vector<parse::Attribute>& attributes, Field& field) {
  TRY(std::optional<KvParser> parser, KvParser::parse(attributes, "var"));
  if (!parser) return ok_status();
  TRY(field.var, FieldVar::new_from_kv(*parser));
  return std::move(*parser).finish();
}

// `#[hint(base | no_base, onready | no_onready)]` overrides what the type says.
Status read_hint(const std::vector<parse::Attribute>& attributes, Field& field, bool& is_base) {
  TRY(std::optional<KvParser> parser, KvParser::parse(attributes, "hint"));
  if (!parser) return ok_status();
  TRY(std::optional<bool> base, handle_opposite_keys(*parser, "base", "hint"));
  // An empty result leaves the state taken from the type as it is. `no_base` on a `Base<T>` field
  // gives false here and sends it to the ordinary fields.
  if (base) is_base = *base;
  TRY(std::optional<bool> onready, handle_opposite_keys(*parser, "onready", "hint"));
  if (onready) field.is_onready = *onready;
  return std::move(*parser).finish();
}

// The base field's problems are collected; the field is the base field all the same.
void store_base_field(Field field, Fields& fields) {
  if (field.is_onready) {
    fields.errors.push_back(error_fn("base field cannot have type `OnReady<T>`", field.ty));
  }
  if (field.var) {
    fields.errors.push_back(
        error_fn("base field cannot have the attribute #[var]", field.var->span));
  }
  if (field.export_) {
    fields.errors.push_back(
        error_fn("base field cannot have the attribute #[export]", field.export_->span));
  }
  if (field.default_val) {
    fields.errors.push_back(
        error_fn("base field cannot have the attribute #[init]", field.default_val->span));
  }
  // Has to run before the assignment below, which replaces the earlier field. With base fields
  // `a`, `b` and `c`, the error at `b` names `a`, the one at `c` names `b`, and `c` is kept.
  if (fields.base_field) {
    fields.errors.push_back(error_fn("at most 1 field can have type Base<T>; previous is `" +
                                         fields.base_field->name.to_string() + "`",
                                     field.span));
  }
  fields.base_field = std::move(field);
}

}  // namespace

Result<std::vector<parse::NamedField>> named_fields(const parse::Struct& s) {
  if (s.fields.is_tuple()) {
    return bail_fn("#[derive(VerevClass)] is not supported for tuple structs", s.fields.span());
  }
  return s.fields.named;
}

Result<Fields> parse_fields(std::vector<parse::NamedField> named_fields, InitMode init_mode) {
  Fields fields;
  for (const parse::NamedField& named : named_fields) {
    Field field = Field::new_(named);
    bool is_base = util::path_ends_with_complex(field.ty, "Base");
    // Must be set before `read_init`, which tests it for the `node` key.
    field.is_onready = util::path_ends_with_complex(field.ty, "OnReady");

    TRY_VOID(read_init(named.attributes, init_mode, field, fields));
    TRY_VOID(read_export(named.attributes, field));
    TRY_VOID(read_var(named.attributes, field));
    // After `#[init]`: `node` goes by the type alone.
    TRY_VOID(read_hint(named.attributes, field, is_base));

    // Decided only after the attributes are read, because `#[hint]` may have changed `is_base`,
    // and because the base field's checks look at what the other attributes stored.
    if (is_base) {
      store_base_field(std::move(field), fields);
    } else {
      fields.all_fields.push_back(std::move(field));
    }
  }
  return fields;
}

}  // namespace quorvel::class_
