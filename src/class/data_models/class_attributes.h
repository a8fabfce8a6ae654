#pragma once

// `#[class(...)]` on the struct of `#[derive(VerevClass)]`: the engine base class, how
// instances are constructed, whether the class runs in the editor or is hidden from it, and
// its engine-side name.
//
//   #[class(base = Node, init, tool, internal, rename = Other)]
//
// The keys are read in a fixed order, whatever order they are written in; the first key that
// fails ends the derive. A base class that only editor tools may extend needs `tool`.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/util/kv_parser.h"

namespace quorvel::class_ {

// How instances of the class are constructed.
enum class InitMode {
  Generated,     // `init`: the derive writes the constructor; `#[init]` on fields allowed
  UserProvided,  // neither key: the user writes `init` in an interface impl block
  Disabled,      // `no_init`: not instantiable
};

struct ClassAttributes {
  // As written after `base =`, with its span; `RefCounted` at the call site by default.
  Ident base_class = Ident::make("RefCounted");
  InitMode init_mode = InitMode::UserProvided;
  bool is_tool = false;
  bool is_internal = false;  // `internal`, or the deprecated `hidden`
  std::optional<Ident> rename;
  // One deprecation statement per deprecated key, in reading order.
  std::vector<TokenStream> deprecations;

  // The base class is `EditorPlugin` (by text; the deprecated key `editor_plugin` plays no
  // part).
  bool is_editor_plugin() const;
};

// Reads `#[class]` from the struct's attributes (the defaults when there is none) and checks
// the base class against the tool flag.
Result<ClassAttributes> parse_struct_attributes(const parse::Struct& s);

// A flag `key` and its negation `no_<key>` of one attribute: true for `key`, false for
// `no_<key>`, absent for neither. Both written, or either with a value, fail with the
// messages of `handle_mutually_exclusive_keys`; `attribute` names the attribute there.
Result<std::optional<bool>> handle_opposite_keys(util::KvParser& parser, std::string_view key,
                                                 std::string_view attribute);

// A virtual extension or editor-only base class requires `tool`; the error shows at the base
// class.
Status post_validate(const Ident& base_class, bool is_tool);

// Ends with "Extension", except "GDExtension".
bool is_class_virtual_extension(std::string_view name);
// The editor's own classes: docks and dialogs, importers, everything starting with "Editor".
bool is_class_editor_only(std::string_view name);

}  // namespace quorvel::class_
