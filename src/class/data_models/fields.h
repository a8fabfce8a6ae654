#pragma once

// The fields of a class, sorted: the ordinary ones in declaration order, the base field (the
// `Base<T>` that holds the engine object), the deprecation statements of field attributes,
// and the field problems that do not stop the derive. Those are emitted as compile errors
// beside the otherwise complete output; every other failure ends the derive.
//
//   TRY(std::vector<parse::NamedField> named, named_fields(s));
//   TRY(ClassAttributes attrs, parse_struct_attributes(s));
//   TRY(Fields fields, parse_fields(std::move(named), attrs.init_mode));
//
// Field attributes: `#[init(val = E)]`, `#[init(node = "Path")]` (an `OnReady<T>` field),
// the deprecated `#[init(default = E)]`, `#[var(...)]`, `#[export(...)]`, and
// `#[hint(base | no_base, onready | no_onready)]` that override what the type says. `#[base]`
// is accepted and has no effect.

#include <optional>
#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/class/data_models/class_attributes.h"
#include "src/class/data_models/field.h"

namespace quorvel::class_ {

struct Fields {
  std::vector<Field> all_fields;          // every field but the base field, in declaration order
  std::optional<Field> base_field;        // the last base field found
  std::vector<TokenStream> deprecations;  // in field order
  std::vector<SpannedError> errors;       // collected problems, in the order found
};

// Copies of the struct's named fields in declaration order; none for a unit struct. A tuple
// struct fails at its parenthesised field list.
Result<std::vector<parse::NamedField>> named_fields(const parse::Struct& s);

// Reads every field's attributes and decides its base and on-ready state.
Result<Fields> parse_fields(std::vector<parse::NamedField> named_fields, InitMode init_mode);

}  // namespace quorvel::class_
