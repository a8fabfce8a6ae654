// #[verev_api]: an engine interface impl block goes to the interface generator, an inherent
// block has its arguments read (only `secondary`) and goes to the inherent-impl generator.
#include "src/class/verev_api.h"

#include <optional>
#include <utility>

#include "platform/quote/quote.h"
#include "src/class/data_models/inherent_impl.h"
#include "src/class/data_models/interface_trait_impl.h"
#include "src/lib.h"
#include "src/util/error.h"
#include "src/util/ident.h"
#include "src/util/kv_parser.h"

namespace quorvel::class_ {

namespace {

using util::bail_fn;

// The arguments are read as those of a synthetic `#[verev_api(...)] fn func();`, with the
// ordinary attribute grammar.
const Template kSyntheticFn("fn func();");

}  // namespace

Result<bool> parse_inherent_impl_attr(const TokenStream& meta) {
  TRY(parse::Item item,
      lib::parse_item_with_meta(meta, util::ident("verev_api"), quote(kSyntheticFn)));
  TRY(util::KvParser parser, util::KvParser::parse_required(item.attributes(), "verev_api", meta));
  TRY(bool is_secondary, parser.handle_alone("secondary"));
  TRY_VOID(std::move(parser).finish());
  return is_secondary;
}

Result<TokenStream> attribute_verev_api(TokenStream meta, parse::Item item) {
  parse::Impl* impl = item.as_impl();
  if (!impl) return bail_fn("#[verev_api] can only be applied on impl blocks", item);
  if (impl->generics) {
    return bail_fn("#[verev_api] does not support lifetimes or generic parameters", *impl);
  }
  std::optional<parse::TypePath> self_path = impl->self_ty.path();
  if (!self_path) return bail_fn("invalid Self type for #[verev_api] impl", *impl);

  if (impl->is_trait_impl()) {
    if (!meta.to_string().empty()) {
      return bail_fn(
          "#[verev_api] on a trait implementation currently does not support any "
          "parameters",
          meta);
    }
    return transform_trait_impl(std::move(*impl));
  }
  TRY(bool is_secondary, parse_inherent_impl_attr(meta));
  return transform_inherent_impl(is_secondary, std::move(*impl), *self_path);
}

}  // namespace quorvel::class_
