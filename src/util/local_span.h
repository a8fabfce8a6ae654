#pragma once

// Spans of the local variables and closure parameters that generated code introduces
// (`let storage`, `|instance_ptr, params|`, ...). They must not capture or shadow names of
// the user's code that stand beside them: a `#[func]` parameter named `storage` is the
// user's `storage`, not the generated one. Every such local takes its span from here, so
// that its hygiene is decided in one place; its text stays as written.

#include <string_view>

#include "platform/tokens/span.h"
#include "platform/tokens/token.h"

namespace quorvel::util {

// The span of a generated local: mixed-site hygiene, reported at the call site.
inline Span local_span() { return Span::mixed_site(); }

// The span of a generated local that answers for a user's token: mixed-site hygiene,
// reported at that token.
inline Span local_span_at(Span user) { return Span::mixed_site_at(user); }

// A generated local named `text`, with `local_span()`.
inline Ident local_ident(std::string_view text) { return Ident::make(text, local_span()); }

}  // namespace quorvel::util
