// The `__register_rpcs` function: one configuration per `#[rpc]` method, applied to the
// node under the method's engine-side name.
#include "src/class/data_models/rpc.h"

#include <string>

#include "platform/quote/quote.h"
#include "src/class/data_models/func.h"

namespace quorvel::class_ {

namespace {

const Template kRegisterRpcsFn(R"(
    #[allow(clippy::needless_update)]
    fn __register_rpcs(object: &mut dyn ::std::any::Any) {
      use ::std::any::Any;
      use ::quorvel::register::RpcConfig;
      use ::quorvel::classes::multiplayer_api::RpcMode;
      use ::quorvel::classes::multiplayer_peer::TransferMode;
      use ::quorvel::classes::Node;
      use ::quorvel::obj::{WithBaseField, Gd};
      let this = object.downcast_ref::<#class>().expect("bad type erasure when registering RPCs");
      let mut gd = ::quorvel::obj::WithBaseField::to_gd(this);
      let node = gd.upcast_mut::<Node>();
      #(#registrations)*
    }
  )");

const Template kRpcKeyArgs(R"(
    let args = RpcConfig {
      #(rpc_mode: RpcMode::#rpc_mode,)*
      #(transfer_mode: TransferMode::#transfer_mode,)*
      #(call_local: #call_local,)*
      #(channel: #channel,)*
      ..RpcConfig::default()
    };
  )");

const Template kRpcConfigExpr("let args = #expr;");

const Template kRpcRegistration(R"(
    {
      #config
      args.configure_node(node, #name)
    }
  )");

const char* mode_constant(RpcMode mode) {
  switch (mode) {
    case RpcMode::AnyPeer:
      return "ANY_PEER";
    case RpcMode::Authority:
      break;
  }
  return "AUTHORITY";
}

const char* transfer_constant(TransferMode mode) {
  switch (mode) {
    case TransferMode::Reliable:
      return "RELIABLE";
    case TransferMode::Unreliable:
      return "UNRELIABLE";
    case TransferMode::UnreliableOrdered:
      break;
  }
  return "UNRELIABLE_ORDERED";
}

// An absent setting is an empty list: its repetition writes no initialiser.
template <class T, class F>
std::vector<QuoteValue> present(const std::optional<T>& value, F to_value) {
  std::vector<QuoteValue> out;
  if (value) out.push_back(to_value(*value));
  return out;
}

TokenStream make_rpc_config(const RpcAttr& rpc) {
  if (const RpcAttr::ConfigExpr* config = rpc.config_expr()) {
    return quote(kRpcConfigExpr, {{"expr", config->expr}});
  }
  const RpcAttr::KeyArgs& args = *rpc.key_args();
  return quote(
      kRpcKeyArgs,
      {{"rpc_mode",
        present(args.rpc_mode, [](RpcMode m) { return Ident::make(mode_constant(m)); })},
       {"transfer_mode", present(args.transfer_mode,
                                 [](TransferMode m) { return Ident::make(transfer_constant(m)); })},
       {"call_local", present(args.call_local, [](bool b) { return QuoteValue(b); })},
       {"channel", present(args.channel, [](uint32_t c) { return QuoteValue(c); })}});
}

}  // namespace

std::optional<TokenStream> make_rpc_registration(const FuncDefinition& func) {
  if (!func.rpc_info) return std::nullopt;
  std::string name =
      func.registered_name ? *func.registered_name : func.signature_info.method_name.to_string();
  return quote(kRpcRegistration, {{"config", make_rpc_config(*func.rpc_info)}, {"name", name}});
}

TokenStream make_rpc_registrations_fn(const Ident& class_name,
                                      const std::vector<FuncDefinition>& funcs) {
  std::vector<TokenStream> registrations;
  for (const FuncDefinition& func : funcs) {
    if (std::optional<TokenStream> registration = make_rpc_registration(func)) {
      registrations.push_back(std::move(*registration));
    }
  }
  if (registrations.empty()) return {};
  return quote(kRegisterRpcsFn, {{"class", class_name}, {"registrations", registrations}});
}

}  // namespace quorvel::class_
