#pragma once

// The remote-call settings of one method, as `#[rpc(...)]` gives them. A method's
// `FuncDefinition::rpc_info` carries them to the generator of `__register_rpcs`, the
// function through which the runtime configures the remote calls of every node of the
// class.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "platform/tokens/token.h"

namespace quorvel::class_ {

// Keys `any_peer`, `authority`, in this order.
enum class RpcMode { AnyPeer, Authority };

// Keys `reliable`, `unreliable`, `unreliable_ordered`, in this order.
enum class TransferMode { Reliable, Unreliable, UnreliableOrdered };

struct RpcAttr {
  // Individual settings; each absent when its keys were not written.
  struct KeyArgs {
    std::optional<RpcMode> rpc_mode;
    std::optional<TransferMode> transfer_mode;
    std::optional<bool> call_local;
    std::optional<uint32_t> channel;
  };
  // `config = expr`: a user expression that yields a complete configuration.
  struct ConfigExpr {
    TokenStream expr;
  };

  std::variant<KeyArgs, ConfigExpr> value;

  const KeyArgs* key_args() const { return std::get_if<KeyArgs>(&value); }
  const ConfigExpr* config_expr() const { return std::get_if<ConfigExpr>(&value); }
};

struct FuncDefinition;

// `fn __register_rpcs(object: &mut dyn ::std::any::Any) { ... }` with one block per method
// that carries `#[rpc]`, in order; empty when none does.
TokenStream make_rpc_registrations_fn(const Ident& class_name,
                                      const std::vector<FuncDefinition>& funcs);

// `{ let args = <config>; args.configure_node(node, "<engine name>") }`; absent without
// `#[rpc]`.
std::optional<TokenStream> make_rpc_registration(const FuncDefinition& func);

}  // namespace quorvel::class_
