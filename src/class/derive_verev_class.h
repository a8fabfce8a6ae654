#pragma once

// #[derive(VerevClass)]: registers a struct as an engine class.

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::class_ {

// Takes over the parsed item; returns the generated tokens or the failure to report. Accepts
// a struct without generic parameters whose fields are named or absent.
Result<TokenStream> derive_verev_class(parse::Item item);

// `#[allow(path_statements)] Self::<name>;`: fails to compile when the class has no
// associated item `name`, so that an accessor the user names must exist.
TokenStream make_existence_check(const Ident& name);

}  // namespace quorvel::class_
