// The export hint of a field: a call of `::quorvel::register::property::export_info_functions`
// that yields the property's hint information, evaluated in `__register_exports`.

#include <string_view>

#include "platform/quote/quote.h"
#include "src/class/data_models/field_export.h"

namespace quorvel::class_ {

namespace {

// With empty `#args` this still yields a complete call, `name()`, as the hints without parameters
// need.
const Template kExportCall("::quorvel::register::property::export_info_functions::#name(#args)");
const Template kList("&[#(#entries),*]");
const Template kTupleEntry("(#key, #value)");
const Template kSome("Some(#value)");
const Template kNone("None");
const Template kEmptyString(R"("")");
const Template kSuffix("Some(#suffix.to_string())");
// Arguments go by position and the flags are neighbouring bools, so a swapped pair would still
// compile and only misbehave in the editor. The two radians spellings share one argument, joined
// with `||` in the generated code.
const Template kRangeArgs(
    "#min, #max, #step, #or_greater, #or_less, #exp, #radians_as_degrees || #radians, "
    "#degrees, #hide_slider, #suffix");
// The braces make this a block expression whose value is the call, since `#call` has no semicolon
// after it. It can stand wherever the plain call could.
const Template kDeprecatedRadians(R"({
  ::quorvel::__deprecated::emit_deprecated_warning!(export_range_radians);
  #call
})");
const Template kTwoArgs("#a, #b");

// `::quorvel::register::property::export_info_functions::<name>(<args>)`.
TokenStream export_call(std::string_view name, const TokenStream& args = {}) {
  // `name` becomes an identifier token, so it must be a valid function name and not a path.
  return quote(kExportCall, {{"name", Ident::make(name)}, {"args", args}});
}

// Keeps the written order. The entries of `(A, B = 5)` become `&[("A", None), ("B", Some(5))]`,
// and an empty list becomes `&[]`.
TokenStream list_argument(const std::vector<ValueWithKey>& entries) {
  std::vector<TokenStream> tuples;
  tuples.reserve(entries.size());
  for (const ValueWithKey& entry : entries) tuples.push_back(entry.to_tuple_expression());
  return quote(kList, {{"entries", tuples}});
}

// The names returned here are spliced into the generated path as they are, so a misspelling would
// show only when the user's crate is compiled.
std::string_view layer_function(LayerDimension dimension, LayerKind kind) {
  bool two_d = dimension == LayerDimension::TwoD;
  switch (kind) {
    case LayerKind::Render:
      return two_d ? "export_flags_2d_render" : "export_flags_3d_render";
    case LayerKind::Physics:
      return two_d ? "export_flags_2d_physics" : "export_flags_3d_physics";
    case LayerKind::Navigation:
      return two_d ? "export_flags_2d_navigation" : "export_flags_3d_navigation";
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return "";
}

// The step arrives already wrapped as `Some(...)` or `None`, while the suffix is wrapped here. For
// `(0, 10, radians)` the arguments are `0, 10, None, false, false, false, false || true, false,
// false, None`, and the call is then wrapped in the warning block.
TokenStream range_hint(const ExportType::Range& r) {
  TokenStream suffix = r.suffix ? quote(kSuffix, {{"suffix", *r.suffix}}) : quote(kNone);
  TokenStream call =
      export_call("export_range", quote(kRangeArgs, {{"min", r.min},
                                                     {"max", r.max},
                                                     {"step", r.step},
                                                     {"or_greater", r.or_greater},
                                                     {"or_less", r.or_less},
                                                     {"exp", r.exp},
                                                     {"radians_as_degrees", r.radians_as_degrees},
                                                     {"radians", r.radians},
                                                     {"degrees", r.degrees},
                                                     {"hide_slider", r.hide_slider},
                                                     {"suffix", suffix}}));
  // The deprecated flag means `radians_as_degrees`, with a warning.
  if (!r.radians) return call;
  return quote(kDeprecatedRadians, {{"call", call}});
}

// The global flag travels differently for the two pickers: a file export passes it as the first
// argument, a directory export uses it to choose between two functions that take none.
TokenStream file_hint(const ExportType::File& f) {
  if (const auto* file = std::get_if<FileKind::File>(&f.kind.v)) {
    TokenStream filter = file->filter ? *file->filter : quote(kEmptyString);
    return export_call("export_file_inner", quote(kTwoArgs, {{"a", f.global}, {"b", filter}}));
  }
  return export_call(f.global ? "export_global_dir" : "export_dir");
}

}  // namespace

// The key is converted to text so that it appears as a string literal. As an identifier it would
// be looked up as a Rust name in the generated code.
TokenStream ValueWithKey::to_tuple_expression() const {
  TokenStream value_expr = value ? quote(kSome, {{"value", *value}}) : quote(kNone);
  return quote(kTupleEntry, {{"key", key.to_string()}, {"value", value_expr}});
}

std::optional<TokenStream> ExportType::to_export_hint() const {
  return std::visit(
      [](const auto& v) -> std::optional<TokenStream> {
        using V = std::decay_t<decltype(v)>;
        // Returns no value rather than an empty stream, so callers can tell that there is no hint
        // call to emit.
        if constexpr (std::is_same_v<V, NoHint>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<V, Range>) {
          return range_hint(v);
        } else if constexpr (std::is_same_v<V, Enum>) {
          return export_call("export_enum", list_argument(v.variants));
        } else if constexpr (std::is_same_v<V, ExpEasing>) {
          // The argument order, attenuation before positive-only, is fixed here by position; both
          // are bools, so the compiler would not notice an exchange.
          return export_call("export_exp_easing",
                             quote(kTwoArgs, {{"a", v.attenuation}, {"b", v.positive_only}}));
        } else if constexpr (std::is_same_v<V, Flags>) {
          return export_call("export_flags", list_argument(v.bits));
        } else if constexpr (std::is_same_v<V, LayerFlags>) {
          return export_call(layer_function(v.dimension, v.layer_kind));
        } else if constexpr (std::is_same_v<V, File>) {
          return file_hint(v);
        } else if constexpr (std::is_same_v<V, Multiline>) {
          return export_call("export_multiline");
        } else if constexpr (std::is_same_v<V, Placeholder>) {
          // The user's expression is the whole argument, passed without a `Some` around it.
          return export_call("export_placeholder", v.placeholder);
        } else {
          // Guards the final branch: a new alternative in the variant stops compilation here until
          // it gets a branch of its own, instead of being exported as a colour hint.
          static_assert(std::is_same_v<V, ColorNoAlpha>);
          return export_call("export_color_no_alpha");
        }
      },
      v_);
}

}  // namespace quorvel::class_
