#pragma once

// `#[export]` and `#[export(<hint>)]` on a field of a class: an editor property, with at most
// one hint kind. The hint keys are tried in a fixed order; the first one written decides, and
// any later one stays in the parser, whose `finish` then rejects it:
//
//   TRY(auto parser, KvParser::parse(field.attributes, "export"));
//   if (parser) {
//     TRY(FieldExport export_, FieldExport::new_from_kv(*parser));
//     TRY_VOID(std::move(*parser).finish());
//   }
//
// `to_export_hint` turns the hint kind into a call of
// `::quorvel::register::property::export_info_functions`, absent for no hint.

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/util/kv_parser.h"
#include "src/util/list_parser.h"

namespace quorvel::class_ {

// One entry of an `enum = (...)` or `flags = (...)` list: `K` or `K = value`.
struct ValueWithKey {
  Ident key;
  std::optional<TokenStream> value;

  // `("K", None)` or `("K", Some(value))`.
  TokenStream to_tuple_expression() const;
};

enum class LayerDimension { TwoD, ThreeD };
enum class LayerKind { Render, Physics, Navigation };

// A file picker with an optional filter expression, or a directory picker.
struct FileKind {
  struct File {
    std::optional<TokenStream> filter;
  };
  struct Dir {};
  std::variant<File, Dir> v;
};

class ExportType {
 public:
  struct NoHint {};
  struct Range {
    TokenStream min;
    TokenStream max;
    TokenStream step;  // `Some(<literal>)` or `None`, built while parsing
    bool or_greater = false;
    bool or_less = false;
    bool exp = false;
    bool radians_as_degrees = false;
    bool radians = false;  // deprecated spelling of `radians_as_degrees`
    bool degrees = false;
    bool hide_slider = false;
    std::optional<TokenStream> suffix;
  };
  struct Enum {
    std::vector<ValueWithKey> variants;
  };
  struct ExpEasing {
    bool attenuation = false;
    bool positive_only = false;
  };
  struct Flags {
    std::vector<ValueWithKey> bits;
  };
  struct LayerFlags {
    LayerDimension dimension;
    LayerKind layer_kind;
  };
  struct File {
    FileKind kind;
    bool global = false;
  };
  struct Multiline {};
  struct Placeholder {
    TokenStream placeholder;
  };
  struct ColorNoAlpha {};

  using Variant = std::variant<NoHint, Range, Enum, ExpEasing, Flags, LayerFlags, File, Multiline,
                               Placeholder, ColorNoAlpha>;

  ExportType() = default;
  template <class V>
  requires std::constructible_from<Variant, V> ExportType(V v) : v_(std::move(v)) {}

  // The first hint key written, in the fixed order; `NoHint` when there is none.
  static Result<ExportType> new_from_kv(util::KvParser& parser);
  // The lists of `range`, `enum`, `exp_easing` and `flags`, each read to its end.
  static Result<ExportType> new_range_list(util::ListParser list);
  static Result<ExportType> new_enum_export(util::ListParser list);
  static Result<ExportType> new_exp_easing(util::ListParser list);
  static Result<ExportType> new_flags(util::ListParser list);

  // Absent for `NoHint`.
  std::optional<TokenStream> to_export_hint() const;

  const Variant& variant() const { return v_; }
  template <class V>
  const V* as() const {
    return std::get_if<V>(&v_);
  }

 private:
  Variant v_;
};

// The parsed `#[export]` attribute of one field.
struct FieldExport {
  ExportType export_type;
  Span span = Span::call_site();  // the attribute's brackets

  // Takes only the deciding hint key; the caller's `finish` rejects the rest.
  static Result<FieldExport> new_from_kv(util::KvParser& parser);

  std::optional<TokenStream> to_export_hint() const { return export_type.to_export_hint(); }
};

}  // namespace quorvel::class_
