#pragma once

// The member attributes of an inherent `#[verev_api]` block: `#[func]` and `#[rpc]` on
// methods the engine may call, `#[signal]` on bodiless methods that declare signals and
// `#[constant]` on associated constants. They are no attributes the compiler knows, so the
// macro finds them, reads their arguments and removes them before the block is emitted
// again:
//
//   TRY(std::optional<ItemAttr> attr, extract_attributes(function));
//   if (attr && attr->func()) ...      // `#[func]`, `#[rpc]`, or both
//
// `#[func]` combines with `#[rpc]` (in either order, named `func_rpc` / `rpc_func`); every
// other pair of them on one member is an error.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/class/data_models/rpc.h"

namespace quorvel::class_ {

// The arguments of `#[func(rename = name, virtual, gd_self)]`.
struct FuncAttr {
  std::optional<std::string> rename;  // the `rename` value as text
  bool is_virtual = false;            // script-overridable
  bool has_gd_self = false;           // the object handle is the explicit first parameter
};

// What a member is to become.
struct ItemAttrType {
  // A registered method; `rpc` present when `#[rpc]` was given (`#[rpc]` alone implies a
  // plain `#[func]`).
  struct Func {
    FuncAttr func;
    std::optional<RpcAttr> rpc;
  };
  // A signal, and an exported constant: the raw argument part of the attribute (nothing, a
  // group or `= value`), which nothing reads.
  struct Signal {
    TokenStream args;
  };
  struct Const {
    TokenStream args;
  };

  std::variant<Func, Signal, Const> value;
};

// The member attributes found on one member.
struct ItemAttr {
  // `func`, `rpc`, `signal` or `constant` as the user wrote it, or `func_rpc` / `rpc_func`
  // (call-site span) for the two combined, the one written first first.
  Ident attr_name;
  ItemAttrType ty;

  const ItemAttrType::Func* func() const { return std::get_if<ItemAttrType::Func>(&ty.value); }
  bool is_signal() const { return std::holds_alternative<ItemAttrType::Signal>(ty.value); }
  bool is_const() const { return std::holds_alternative<ItemAttrType::Const>(ty.value); }

  // "#[{attr_name}]: {message}" at the function's name.
  Failure bail(std::string_view message, const parse::Function& function) const;
};

// "#[{attr}]: {message}" at the function's name.
Failure bail_attr(const Ident& attr, std::string_view message, const parse::Function& function);

// Reads and removes the member attributes of a method or an associated constant; every
// other attribute stays, in its order. Absent when the member carries none of the four.
Result<std::optional<ItemAttr>> extract_attributes(parse::Function& member);
Result<std::optional<ItemAttr>> extract_attributes(parse::Const& member);

}  // namespace quorvel::class_
