/*
 * Turns a block's associated constants into registration statements by splitting them into
 * parallel lists that one template repetition walks together.
 */
#include "src/class/data_models/constant.h"

#include <string>

#include "platform/quote/quote.h"
#include "src/util/cfg_attrs.h"

namespace quorvel::class_ {

namespace {

const Template kConstantRegistration(R"(
    use ::quorvel::register::private::constant::*;
    use ::quorvel::meta::ClassName;
    use ::quorvel::builtin::StringName;
    #(
      #(#cfg_attrs)*
      ExportConstant::new(
        #class_name_obj,
        ConstantKind::Integer(IntegerConstant::new(#name, #class::#constant))
      ).register();
    )*
  )");

}  // namespace

Result<TokenStream> make_constant_registration(std::vector<ConstDefinition> constants,
                                               const Ident& class_name,
                                               const TokenStream& class_name_obj) {
  // The `use` lines stand outside the repetition, so without this return they would be emitted
  // even with nothing to register.
  if (constants.empty()) return TokenStream();
  std::vector<std::vector<parse::Attribute>> cfg_attrs;
  std::vector<std::string> names;
  std::vector<Ident> idents;
  // Entry i of each list describes constant i, so all three must grow in every pass. The name is
  // needed twice: as a string for the engine and as an identifier for the path to the value. A
  // constant without `#[cfg]` still adds an empty inner list, which keeps the indexes aligned.
  for (const ConstDefinition& def : constants) {
    cfg_attrs.push_back(util::extract_cfg_attrs(def.raw_constant.attributes));
    names.push_back(std::string(def.raw_constant.name.name()));
    idents.push_back(def.raw_constant.name);
  }
  return quote(kConstantRegistration, {{"cfg_attrs", cfg_attrs},
                                       {"class_name_obj", class_name_obj},
                                       {"name", names},
                                       {"class", class_name},
                                       {"constant", idents}});
}

}  // namespace quorvel::class_
