#pragma once

// #[derive(VerevClass)]: registers a struct as an engine class.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::class_ {

// Takes over the parsed item; returns the generated tokens or the failure to report.
Result<TokenStream> derive_verev_class(parse::Item item);

}  // namespace quorvel::class_
