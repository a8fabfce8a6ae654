/*
 * Parses the hint of an `export` attribute into one alternative of a variant. Hint keys are probed
 * one by one on the shared key-value parser, and the first one present decides the alternative.
 * Hints with a list hand their list parser to a reader that consumes it and calls `finish` on it,
 * so leftovers in a list are reported here. Leftover keys of the attribute itself are left to the
 * caller. Expressions are kept as tokens and not evaluated.
 */
#include "src/class/data_models/field_export.h"

#include <set>
#include <string>
#include <string_view>

#include "platform/quote/quote.h"
#include "platform/tokens/result.h"

namespace quorvel::class_ {

using util::KvParser;
using util::KvValue;
using util::ListParser;

namespace {

const Template kSomeStep("Some(#step)");
const Template kNoStep("None");

// The texts of the flags written, each once.
using FlagSet = std::set<std::string, std::less<>>;

// Keeps entries in written order and does not merge repeated keys. `(A, B = 5)` gives `A` without
// a value and `B` with the tokens `5`.
Result<std::vector<ValueWithKey>> read_key_value_list(ListParser list) {
  std::vector<ValueWithKey> entries;
  while (true) {
    TRY(std::optional<util::KvEntry> entry, list.next_key_optional_value());
    if (!entry) break;
    std::optional<TokenStream> value;
    if (entry->value) value = entry->value->expr();
    entries.push_back(ValueWithKey{std::move(entry->key), std::move(value)});
  }
  TRY_VOID(list.finish());
  return entries;
}

struct LayerKey {
  std::string_view key;
  LayerDimension dimension;
  LayerKind kind;
};

// Each row must agree with `layer_function`, which maps the dimension and kind back to an export
// function. Row order is also the probing order.
constexpr LayerKey kLayerKeys[] = {
    {"flags_2d_render", LayerDimension::TwoD, LayerKind::Render},
    {"flags_2d_physics", LayerDimension::TwoD, LayerKind::Physics},
    {"flags_2d_navigation", LayerDimension::TwoD, LayerKind::Navigation},
    {"flags_3d_render", LayerDimension::ThreeD, LayerKind::Render},
    {"flags_3d_physics", LayerDimension::ThreeD, LayerKind::Physics},
    {"flags_3d_navigation", LayerDimension::ThreeD, LayerKind::Navigation},
};

// The two optionals answer different questions: the outer one is empty when the key is not
// written, the inner one when it stands without a value. A bare `file` therefore gives a file
// export without a filter, and only a missing key gives `nullopt`.
std::optional<ExportType> file_export(KvParser& parser, std::string_view key, bool global) {
  std::optional<std::optional<KvValue>> entry = parser.handle_any(key);
  if (!entry) return std::nullopt;
  FileKind::File file;
  if (*entry) file.filter = (*entry)->expr();
  return ExportType(ExportType::File{FileKind{std::move(file)}, global});
}

}  // namespace

Result<FieldExport> FieldExport::new_from_kv(KvParser& parser) {
  Span span = parser.span();
  TRY(ExportType export_type, ExportType::new_from_kv(parser));
  return FieldExport{std::move(export_type), span};
}

// The first key of this order that is written decides; later ones are never read, so the
// caller's `finish` reports them as unrecognized, whatever order they were written in.
Result<ExportType> ExportType::new_from_kv(KvParser& parser) {
  // Each probe below has up to three outcomes: a malformed key returns its error at once, an
  // absent key moves on to the next probe, and a present one ends the function.
  TRY(std::optional<ListParser> range, parser.handle_list("range"));
  if (range) return new_range_list(std::move(*range));
  TRY(std::optional<ListParser> enum_list, parser.handle_list("enum"));
  if (enum_list) return new_enum_export(std::move(*enum_list));
  TRY(std::optional<ListParser> easing, parser.handle_list("exp_easing"));
  if (easing) return new_exp_easing(std::move(*easing));
  TRY(std::optional<ListParser> flags, parser.handle_list("flags"));
  if (flags) return new_flags(std::move(*flags));

  for (const LayerKey& layer : kLayerKeys) {
    TRY(bool present, parser.handle_alone(layer.key));
    if (present) return ExportType(LayerFlags{layer.dimension, layer.kind});
  }

  if (auto file = file_export(parser, "file", false)) return std::move(*file);
  if (auto file = file_export(parser, "global_file", true)) return std::move(*file);
  TRY(bool dir, parser.handle_alone("dir"));
  if (dir) return ExportType(File{FileKind{FileKind::Dir{}}, false});
  TRY(bool global_dir, parser.handle_alone("global_dir"));
  if (global_dir) return ExportType(File{FileKind{FileKind::Dir{}}, true});

  TRY(bool multiline, parser.handle_alone("multiline"));
  if (multiline) return ExportType(Multiline{});
  TRY(std::optional<TokenStream> placeholder, parser.handle_expr("placeholder"));
  if (placeholder) return ExportType(Placeholder{std::move(*placeholder)});
  TRY(bool color_no_alpha, parser.handle_alone("color_no_alpha"));
  if (color_no_alpha) return ExportType(ColorNoAlpha{});

  // Reached by a bare `#[export]`, but also when only unknown keys are written; those remain in
  // the parser for the caller's `finish`.
  return ExportType(NoHint{});
}

// `min` and `max` are positional and come first. `(0, 10, 0.5, or_greater, suffix = "m")` gives 0,
// 10, `Some(0.5)`, one flag and a suffix; `(0, 10, exp)` gives the step `None` and reads `exp` as
// a flag.
Result<ExportType> ExportType::new_range_list(ListParser list) {
  Range range;
  TRY(range.min, list.next_expr());
  TRY(range.max, list.next_expr());

  // The step is a single literal; anything else is read as an option below.
  const KvValue* next = list.peek();
  // `peek` consumes nothing, so an option found here is still there for the loop below. It is null
  // at the end of the list, which also means no step.
  if (next && next->as_literal()) {
    Result<TokenStream> step = list.next_expr();
    // The peek has just seen a value, so a failure here would be a broken parser rather than a
    // user error, hence the throw.
    if (!step) throw Panic("already guaranteed there was a TokenTree to parse");
    range.step = quote(kSomeStep, {{"step", std::move(step).value()}});
  } else {
    range.step = quote(kNoStep);
  }

  // Every flag listed here needs a matching `contains` line below; without one it would be
  // accepted and then have no effect.
  static const std::vector<std::string_view> kFlagKeys = {
      "or_greater", "or_less", "exp", "radians_as_degrees", "radians", "degrees", "hide_slider"};
  static const std::vector<std::string_view> kValueKeys = {"suffix"};
  FlagSet flags;
  while (true) {
    TRY(std::optional<util::KvEntry> option,
        list.next_allowed_key_optional_value(kFlagKeys, kValueKeys));
    if (!option) break;
    // Any value is taken as the suffix without looking at the key. That holds while `suffix` is
    // the only value key; a second one would need a test on `option->key`.
    if (option->value) {
      range.suffix = option->value->expr();  // a later suffix replaces an earlier one
    } else {
      flags.insert(option->key.to_string());
    }
  }
  TRY_VOID(list.finish());

  range.or_greater = flags.contains("or_greater");
  range.or_less = flags.contains("or_less");
  range.exp = flags.contains("exp");
  range.radians_as_degrees = flags.contains("radians_as_degrees");
  // Kept apart from `radians_as_degrees` because the hint code adds a deprecation warning for this
  // spelling alone.
  range.radians = flags.contains("radians");
  range.degrees = flags.contains("degrees");
  range.hide_slider = flags.contains("hide_slider");
  return ExportType(std::move(range));
}

Result<ExportType> ExportType::new_enum_export(ListParser list) {
  TRY(std::vector<ValueWithKey> variants, read_key_value_list(std::move(list)));
  return ExportType(Enum{std::move(variants)});
}

Result<ExportType> ExportType::new_flags(ListParser list) {
  TRY(std::vector<ValueWithKey> bits, read_key_value_list(std::move(list)));
  return ExportType(Flags{std::move(bits)});
}

// The set absorbs repeated names and ignores their order. `(positive_only)` gives false and true,
// and an empty list gives false for both.
Result<ExportType> ExportType::new_exp_easing(ListParser list) {
  FlagSet names;
  while (true) {
    TRY(std::optional<Ident> name, list.next_allowed_ident({"attenuation", "positive_only"}));
    if (!name) break;
    names.insert(name->to_string());
  }
  TRY_VOID(list.finish());
  return ExportType(ExpEasing{names.contains("attenuation"), names.contains("positive_only")});
}

}  // namespace quorvel::class_
