#pragma once

// Constants of an inherent `#[verev_api]` block: each `#[constant]` associated constant is
// registered with the engine as an integer constant of the class.

#include <vector>

#include "platform/parse/item.h"
#include "platform/tokens/result.h"
#include "platform/tokens/token.h"

namespace quorvel::class_ {

// One exported constant: a copy of the associated constant as the block keeps it (without
// `#[constant]`). It always has an initializer.
struct ConstDefinition {
  parse::Const raw_constant;
};

// The statements that register the constants, in order, each under its `#[cfg]`
// attributes; empty without constants:
//
//   use ::quorvel::register::private::constant::*; ...
//   ExportConstant::new(<class name>, ConstantKind::Integer(
//       IntegerConstant::new("MAX_HEALTH", Player::MAX_HEALTH))).register();
//
// `class_name` names the value (`Player::MAX_HEALTH`), `class_name_obj` is the class-name
// expression. No input fails.
Result<TokenStream> make_constant_registration(std::vector<ConstDefinition> constants,
                                               const Ident& class_name,
                                               const TokenStream& class_name_obj);

}  // namespace quorvel::class_
