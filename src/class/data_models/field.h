#pragma once

// One named field of a class as the class derive reads it: its initial value from `#[init]`,
// its property settings from `#[var]` and `#[export]`, and whether it is filled in before the
// engine's `_ready` (an `OnReady<T>` field). `parse_fields` completes the record.

#include <optional>
#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/class/data_models/field_export.h"
#include "src/class/data_models/field_var.h"

namespace quorvel::class_ {

// The initial value of a field from `#[init]`.
struct FieldDefault {
  TokenStream default_val;
  Span span;  // the `#[init]` attribute's brackets
};

struct Field {
  Ident name;  // with its own span
  parse::Type ty;
  std::optional<FieldDefault> default_val;
  std::optional<FieldVar> var;
  std::optional<FieldExport> export_;
  bool is_onready = false;
  Span span;  // the named field's first token

  // Name, type and span of the field; no attribute read yet.
  static Field new_(const parse::NamedField& field) {
    return Field{field.name,   field.ty, std::nullopt, std::nullopt,
                 std::nullopt, false,    field.span()};
  }
};

}  // namespace quorvel::class_
