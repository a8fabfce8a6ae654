#pragma once

// Signals declared in an inherent `#[verev_api]` block: each bodiless `#[signal]` method
// becomes a block that describes the signal's parameters to the engine and registers the
// signal under the class's name. The method itself is not emitted again.

#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/token.h"

namespace quorvel::class_ {

// One signal.
struct SignalDefinition {
  // The method as `reduce_to_signature` gives it: name, generics, parameters, return type.
  parse::Function signature;
  // The method's attributes left after `#[signal]` was removed; only `#[cfg]` is read.
  std::vector<parse::Attribute> external_attributes;
};

// One registration block per signal, in order, each under the signal's `#[cfg]`
// attributes. The registration stands outside the class's impl blocks, so a `Self` in a
// parameter type becomes `class_name`. `class_name_obj` is the class-name expression.
std::vector<TokenStream> make_signal_registrations(const std::vector<SignalDefinition>& signals,
                                                   const Ident& class_name,
                                                   const TokenStream& class_name_obj);

}  // namespace quorvel::class_
