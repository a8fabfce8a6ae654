/*
 * Reads the `class` attribute into a record that starts out with the defaults, then checks the
 * base class against the tool flag. The parser is asked for one key after another, and `finish`
 * comes after the last of them to reject what nobody asked for. Deprecated keys do not fail; they
 * add warning statements for the derive to emit. The base-class checks go by name alone and know
 * nothing of the engine's inheritance.
 */
#include "src/class/data_models/class_attributes.h"

#include <array>
#include <string>

#include "platform/quote/quote.h"
#include "src/util/error.h"

namespace quorvel::class_ {

using util::bail_fn;
using util::KvParser;

namespace {

const Template kEditorPluginDeprecated(
    "::quorvel::__deprecated::emit_deprecated_warning!(class_editor_plugin);");
const Template kHiddenDeprecated(
    "::quorvel::__deprecated::emit_deprecated_warning!(class_hidden);");

// Needs no length check: `substr` clamps the count, so a text shorter than the prefix is compared
// whole and differs.
bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The length test must come first. For "Node" and "Extension" the subtraction 4 - 9 would wrap
// around and `substr` would throw.
bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

bool ClassAttributes::is_editor_plugin() const { return base_class == "EditorPlugin"; }

Result<ClassAttributes> parse_struct_attributes(const parse::Struct& s) {
  ClassAttributes attrs;
  TRY(std::optional<KvParser> parser, KvParser::parse(s.attributes, "class"));
  if (parser) {
    // Read in this order whatever the written order: of two faulty keys the earlier one here
    // is reported.
    TRY(std::optional<Ident> base, parser->handle_ident("base"));
    if (base) attrs.base_class = std::move(*base);

    TRY(std::optional<bool> init, handle_opposite_keys(*parser, "init", "class"));
    // With neither key written, the mode keeps its default, `UserProvided`.
    if (init) attrs.init_mode = *init ? InitMode::Generated : InitMode::Disabled;

    TRY(attrs.is_tool, parser->handle_alone("tool"));

    // Read with its span so that the warning shows at the key itself; the key sets no other field.
    TRY(std::optional<Ident> editor_plugin, parser->handle_alone_with_span("editor_plugin"));
    if (editor_plugin) {
      attrs.deprecations.push_back(quote_spanned(editor_plugin->span(), kEditorPluginDeprecated));
    }

    TRY(attrs.rename, parser->handle_ident("rename"));

    TRY(std::optional<Ident> internal, parser->handle_alone_with_span("internal"));
    if (internal) attrs.is_internal = true;

    // Sets the same flag as `internal`, so writing both is accepted and still yields the warning.
    TRY(std::optional<Ident> hidden, parser->handle_alone_with_span("hidden"));
    if (hidden) {
      attrs.is_internal = true;
      attrs.deprecations.push_back(quote_spanned(hidden->span(), kHiddenDeprecated));
    }

    TRY_VOID(std::move(*parser).finish());
  }
  // Outside the block above, so a struct without the attribute passes through the check as well.
  TRY_VOID(post_validate(attrs.base_class, attrs.is_tool));
  return attrs;
}

Result<std::optional<bool>> handle_opposite_keys(KvParser& parser, std::string_view key,
                                                 std::string_view attribute) {
  std::string negative = "no_" + std::string(key);
  TRY(std::optional<size_t> written,
      util::handle_mutually_exclusive_keys(parser, attribute, {key, negative}));
  if (!written) return std::optional<bool>();
  // `written` is the index into the pair given above: for `init`, 0 means `init` and gives true, 1
  // means `no_init` and gives false.
  return std::optional<bool>(*written == 0);
}

// A tool class passes at once. A name that meets both tests, starting with "Editor" and ending
// with "Extension", gets the virtual-extension message because that test comes first.
Status post_validate(const Ident& base_class, bool is_tool) {
  if (is_tool) return ok_status();
  std::string base = base_class.to_string();
  if (is_class_virtual_extension(base)) {
    return bail_fn("Base class `" + base +
                       "` is a virtual extension class, which runs in the editor and thus "
                       "requires #[class(tool)].",
                   base_class);
  }
  if (is_class_editor_only(base)) {
    return bail_fn(
        "Base class `" + base + "` is an editor-only class and thus requires #[class(tool)].",
        base_class);
  }
  return ok_status();
}

bool is_class_virtual_extension(std::string_view name) {
  return name != "GDExtension" && ends_with(name, "Extension");
}

bool is_class_editor_only(std::string_view name) {
  // Listed by full name because the prefix tests below do not catch them.
  constexpr std::array<std::string_view, 4> kEditorDialogs = {
      "FileSystemDock", "ScriptCreateDialog", "ScriptEditor", "ScriptEditorBase"};
  for (std::string_view dialog : kEditorDialogs) {
    if (name == dialog) return true;
  }
  // Only the derived importers count: "ResourceImporterScene" gives true, while plain
  // "ResourceImporter" falls through to the "Editor" test and gives false.
  if (starts_with(name, "ResourceImporter") && name != "ResourceImporter") return true;
  return starts_with(name, "Editor");
}

}  // namespace quorvel::class_
