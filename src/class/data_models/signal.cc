// Signal registration: the parameters' property infos, then the engine call that adds the
// signal to the class.
#include "src/class/data_models/signal.h"

#include <string>

#include "platform/quote/quote.h"
#include "src/class/data_models/func.h"
#include "src/util/cfg_attrs.h"
#include "src/util/signatures.h"

namespace quorvel::class_ {

namespace {

const Template kSignalRegistration(R"(
    #(#cfg_attrs)*
    unsafe {
      use ::quorvel::sys;
      let parameters_info: [::quorvel::meta::PropertyInfo; #count] = [
        #(<#sig_tuple as quorvel::meta::VarcallSignatureTuple>::param_property_info(#index, #param_name),)*
      ];
      let mut parameters_info_sys: [sys::GDExtensionPropertyInfo; #count] =
          std::array::from_fn(|i| parameters_info[i].property_sys());
      let signal_name = ::quorvel::builtin::StringName::from(#signal_name);
      sys::interface_fn!(classdb_register_extension_class_signal)(
        sys::get_library(),
        #class_name_obj.string_sys(),
        signal_name.string_sys(),
        parameters_info_sys.as_ptr(),
        sys::GDExtensionInt::from(#count as i64),
      );
    }
  )");

TokenStream make_signal_registration(const SignalDefinition& signal, const Ident& class_name,
                                     const TokenStream& class_name_obj) {
  std::vector<parse::Type> param_types;
  std::vector<std::string> param_names;
  for (const parse::FnParam& param : signal.signature.sig.params) {
    const parse::FnTypedParam* typed = param.typed();
    if (!typed) continue;  // the receiver
    param_types.push_back(map_self_to_class_name(typed->ty, class_name));
    const Ident* name = typed->name();
    param_names.push_back(name ? std::string(name->name()) : typed->pattern.to_string());
  }
  std::vector<size_t> indices(param_types.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = i;
  TokenStream sig_tuple =
      util::make_signature_tuple_type(TokenStream{Group(Delimiter::Parenthesis, {})}, param_types);

  return quote(kSignalRegistration,
               {{"cfg_attrs", util::extract_cfg_attrs(signal.external_attributes)},
                {"count", param_types.size()},
                {"sig_tuple", sig_tuple},
                {"index", indices},
                {"param_name", param_names},
                {"signal_name", std::string(signal.signature.name().name())},
                {"class_name_obj", class_name_obj}});
}

}  // namespace

std::vector<TokenStream> make_signal_registrations(const std::vector<SignalDefinition>& signals,
                                                   const Ident& class_name,
                                                   const TokenStream& class_name_obj) {
  std::vector<TokenStream> out;
  out.reserve(signals.size());
  for (const SignalDefinition& signal : signals) {
    out.push_back(make_signal_registration(signal, class_name, class_name_obj));
  }
  return out;
}

}  // namespace quorvel::class_
