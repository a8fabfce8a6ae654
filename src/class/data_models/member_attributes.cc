// Member attributes: found by name, parsed, removed, and combined into what the member is
// to become.
#include "src/class/data_models/member_attributes.h"

#include <string>
#include <utility>
#include <vector>

#include "src/util/error.h"
#include "src/util/ident.h"
#include "src/util/kv_parser.h"

namespace quorvel::class_ {

namespace {

using util::bail_fn;
using util::KvParser;

// One recognised attribute, or the pair `#[func]` + `#[rpc]`.
struct AttrParseResult {
  enum class Kind { Func, Rpc, FuncRpc, Signal, Const };
  Kind kind;
  FuncAttr func;               // Func, FuncRpc
  std::optional<RpcAttr> rpc;  // Rpc, FuncRpc
  TokenStream args;            // Signal, Const

  ItemAttrType into_attr_ty() && {
    switch (kind) {
      case Kind::Func:
      case Kind::Rpc:
      case Kind::FuncRpc:
        return {ItemAttrType::Func{std::move(func), std::move(rpc)}};
      case Kind::Signal:
        return {ItemAttrType::Signal{std::move(args)}};
      case Kind::Const:
        break;
    }
    return {ItemAttrType::Const{std::move(args)}};
  }
};

// The attribute `name` of the list, which is known to be there.
Result<KvParser> parse_present(const std::vector<parse::Attribute>& attributes,
                               std::string_view name) {
  TRY(std::optional<KvParser> parser, KvParser::parse(attributes, name));
  if (!parser) throw Panic("internal error: #[" + std::string(name) + "] not found");
  return std::move(*parser);
}

Result<FuncAttr> parse_func_attr(const std::vector<parse::Attribute>& attributes) {
  TRY(KvParser parser, parse_present(attributes, "func"));
  FuncAttr attr;
  TRY(std::optional<TokenStream> rename, parser.handle_expr("rename"));
  if (rename) attr.rename = rename->to_string();
  TRY(std::optional<Ident> is_virtual, parser.handle_alone_with_span("virtual"));
  attr.is_virtual = is_virtual.has_value();
  TRY(attr.has_gd_self, parser.handle_alone("gd_self"));
  TRY_VOID(std::move(parser).finish());
  return attr;
}

// `declaration_span`: where a `config` combined with other keys is reported.
Result<RpcAttr> parse_rpc_attr(const std::vector<parse::Attribute>& attributes,
                               Span declaration_span) {
  TRY(KvParser parser, parse_present(attributes, "rpc"));
  TRY(std::optional<size_t> mode,
      util::handle_mutually_exclusive_keys(parser, "#[rpc]", {"any_peer", "authority"}));
  TRY(std::optional<size_t> transfer,
      util::handle_mutually_exclusive_keys(parser, "#[rpc]",
                                           {"reliable", "unreliable", "unreliable_ordered"}));
  TRY(std::optional<size_t> call,
      util::handle_mutually_exclusive_keys(parser, "#[rpc]", {"call_local", "call_remote"}));
  TRY(std::optional<uint64_t> channel, parser.handle_usize("channel"));
  TRY(std::optional<TokenStream> config, parser.handle_expr("config"));
  TRY_VOID(std::move(parser).finish());

  if (config) {
    if (mode || transfer || call || channel) {
      return bail_fn(
          "`#[rpc(config = ...)]` is mutually exclusive with any other parameters(`any_peer`, "
          "`reliable`, `call_local`, `channel = 0`)",
          declaration_span);
    }
    return RpcAttr{RpcAttr::ConfigExpr{std::move(*config)}};
  }
  RpcAttr::KeyArgs args;
  if (mode) args.rpc_mode = static_cast<RpcMode>(*mode);
  if (transfer) args.transfer_mode = static_cast<TransferMode>(*transfer);
  if (call) args.call_local = *call == 0;
  // Only the low 32 bits are kept; a larger number is not rejected.
  if (channel) args.channel = static_cast<uint32_t>(*channel);
  return RpcAttr{args};
}

template <class Member>
Result<std::optional<ItemAttr>> extract_from(Member& member) {
  std::vector<parse::Attribute>& attributes = member.attributes;
  std::optional<Ident> found_name;
  std::optional<AttrParseResult> found;

  // The list shrinks as it is walked: a removed attribute's successor moves into its place.
  size_t i = 0;
  while (i < attributes.size()) {
    const parse::Attribute& attr = attributes[i];
    AttrParseResult parsed;
    if (attr.is("func")) {
      TRY(FuncAttr func, parse_func_attr(attributes));
      parsed = {AttrParseResult::Kind::Func, std::move(func), std::nullopt, {}};
    } else if (attr.is("rpc")) {
      TRY(RpcAttr rpc, parse_rpc_attr(attributes, member.span()));
      parsed = {AttrParseResult::Kind::Rpc, {}, std::move(rpc), {}};
    } else if (attr.is("signal")) {
      parsed = {AttrParseResult::Kind::Signal, {}, std::nullopt, attr.value};
    } else if (attr.is("constant")) {
      parsed = {AttrParseResult::Kind::Const, {}, std::nullopt, attr.value};
    } else {
      ++i;
      continue;
    }
    Ident name = *attr.single_name();
    attributes.erase(attributes.begin() + static_cast<std::ptrdiff_t>(i));

    if (!found) {
      found_name = std::move(name);
      found = std::move(parsed);
      continue;
    }
    using Kind = AttrParseResult::Kind;
    if (found->kind == Kind::Func && parsed.kind == Kind::Rpc) {
      found->kind = Kind::FuncRpc;
      found->rpc = std::move(parsed.rpc);
    } else if (found->kind == Kind::Rpc && parsed.kind == Kind::Func) {
      found->kind = Kind::FuncRpc;
      found->func = std::move(parsed.func);
    } else {
      return bail_fn("The attributes `" + found_name->to_string() + "` and `" + name.to_string() +
                         "` cannot be used in the same declaration",
                     member.span());
    }
    found_name = util::ident(found_name->to_string() + "_" + name.to_string());
  }

  if (!found) return std::optional<ItemAttr>();
  return std::optional<ItemAttr>(ItemAttr{*found_name, std::move(*found).into_attr_ty()});
}

}  // namespace

Failure ItemAttr::bail(std::string_view message, const parse::Function& function) const {
  return bail_attr(attr_name, message, function);
}

Failure bail_attr(const Ident& attr, std::string_view message, const parse::Function& function) {
  return bail_fn("#[" + attr.to_string() + "]: " + std::string(message), function.name());
}

Result<std::optional<ItemAttr>> extract_attributes(parse::Function& member) {
  return extract_from(member);
}

Result<std::optional<ItemAttr>> extract_attributes(parse::Const& member) {
  return extract_from(member);
}

}  // namespace quorvel::class_
