#pragma once

// Methods of a sample class `Player`, analysed as the impl-block attribute hands them to the
// function registration.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "src/class/data_models/func.h"
#include "src/util/signatures.h"
#include "tests/src/test_support.h"

namespace quorvel::testing {

inline const Ident& player() {
  static const Ident kPlayer = Ident::make("Player");
  return kPlayer;
}

// A `#[func]` method written as `source`, with its member-attribute arguments already read.
struct Method {
  const char* source;
  bool gd_self = false;
  const char* registered_name = nullptr;
  bool is_virtual = false;
};

inline class_::SignatureInfo signature(const Source& s, bool has_gd_self = false) {
  parse::Item item = s.item();
  parse::Function f = *item.as_function();
  // `#[func(gd_self)]`: the object handle is the first parameter, taken off before analysis.
  if (has_gd_self && !f.sig.params.empty()) f.sig.params.erase(f.sig.params.begin());
  return class_::into_signature_info(util::reduce_to_signature(f), player(), has_gd_self);
}

// The method's definition; its attributes stay as external attributes.
inline class_::FuncDefinition definition(const Source& s, const Method& m) {
  parse::Item item = s.item();
  return class_::FuncDefinition{
      .signature_info = signature(s, m.gd_self),
      .external_attributes = item.attributes(),
      .registered_name =
          m.registered_name ? std::optional<std::string>(m.registered_name) : std::nullopt,
      .rpc_info = std::nullopt,
      .is_script_virtual = m.is_virtual,
  };
}

}  // namespace quorvel::testing
