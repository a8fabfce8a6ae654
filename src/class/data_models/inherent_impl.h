#pragma once

// `#[verev_api]` on an inherent impl block: the class's own engine API. Its `#[func]` and
// `#[rpc]` methods become engine methods, its bodiless `#[signal]` methods signals, its
// `#[constant]` associated constants integer constants of the class.
//
// A class has one primary block and any number of `secondary` ones. The primary block
// declares the registration lists `__registration_methods_<Class>` and
// `__registration_constants_<Class>`, implements `ImplementsVerevApi` and registers the
// `InherentImpl` plugin item; every block pushes its registration code into the two lists
// before `main` and adds its methods' names to the funcs collection. Blocks meet only
// through these generated names: the compiler, not the macro, finds a second primary block
// or a missing one.

#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"
#include "src/class/data_models/constant.h"
#include "src/class/data_models/func.h"
#include "src/class/data_models/signal.h"

namespace quorvel::class_ {

// The methods of a block to register, in member order.
struct VerevFns {
  std::vector<FuncDefinition> funcs;
  std::vector<SignalDefinition> signals;
};

// Reads the member attributes of every method: `#[func]` / `#[rpc]` methods become
// definitions (a script-overridable one is rewritten into its dispatcher, its early-bound
// copy appended at the end of the block), `#[signal]` methods become signals and leave the
// block.
Result<VerevFns> process_verev_fns(const Ident& class_name, parse::Impl& impl, bool is_secondary);

// Reads the member attributes of every associated constant: `#[constant]` ones become
// definitions and stay in the block without the attribute.
Result<std::vector<ConstDefinition>> process_verev_constants(parse::Impl& impl);

// The block edited and emitted again, then its registrations; a primary block also
// declares what its class's blocks share.
Result<TokenStream> transform_inherent_impl(bool is_secondary, parse::Impl impl,
                                            const parse::TypePath& self_path);

}  // namespace quorvel::class_
