#pragma once

// The macro table: the nine macros in the order the plug-in declares them.
#include <array>
#include <string_view>

namespace quorvel {

enum class MacroKind { Derive, Attribute };

struct MacroEntry {
  MacroKind kind;
  std::string_view name;
};

inline constexpr std::array<MacroEntry, 9> kMacroTable{{
    {MacroKind::Derive, "VerevClass"},
    {MacroKind::Attribute, "verev_api"},
    {MacroKind::Attribute, "verev_dyn"},
    {MacroKind::Derive, "VerevConvert"},
    {MacroKind::Derive, "Var"},
    {MacroKind::Derive, "Export"},
    {MacroKind::Attribute, "itest"},
    {MacroKind::Attribute, "bench"},
    {MacroKind::Attribute, "gdextension"},
}};

}  // namespace quorvel
