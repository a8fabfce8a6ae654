// The dispatcher of a script-overridable method and its early-bound copy.
//
// The dispatcher passes the arguments on by position, under the names that signature
// analysis gave them; it declares its parameters under those names. The early-bound copy
// keeps the names the user wrote, which the user's body uses; only a parameter written `_`
// takes its generated name there too. The dispatcher's own locals are generated locals
// (mixed-site), so that a parameter of the same name stays the user's value.
#include "src/class/data_models/script_virtual.h"

#include <utility>

#include "platform/quote/quote.h"
#include "src/util/ident.h"
#include "src/util/local_span.h"

namespace quorvel::class_ {

namespace {

const Template kBaseObjectPtr(
    "<Self as ::quorvel::obj::WithBaseField>::base_field(self).obj_sys()");
const Template kGdSelfObjectPtr("#gd_self.obj_sys()");

const Template kDispatcherBody(R"(
    {
      let #object_ptr = #object_ptr_expr;
      let #method_sname = ::quorvel::builtin::StringName::from(#script_c_name);
      let #method_sname_ptr = #method_sname.string_sys();
      let #has_virtual_override = unsafe {
        ::quorvel::private::has_virtual_script_method(#object_ptr, #method_sname_ptr)
      };
      if #has_virtual_override {
        type CallSig = #sig_tuple;
        let #args = (#(#params,)*);
        unsafe {
          <CallSig as ::quorvel::meta::VarcallSignatureTuple>::out_script_virtual_call(
            #class_name_str,
            #script_name,
            #method_sname_ptr,
            #object_ptr,
            #args,
          )
        }
      } else {
        Self::#early_bound_name(#receiver, #(#params),*)
      }
    }
  )");

}  // namespace

std::string add_virtual_script_call(std::vector<parse::Function>& early_bound,
                                    parse::Function& method, const SignatureInfo& signature_info,
                                    const Ident& class_name,
                                    const std::optional<std::string>& rename,
                                    const std::optional<Ident>& gd_self_param) {
  const std::vector<Ident>& params = signature_info.param_idents;

  // Parameter names: the dispatcher declares every parameter under its generated name (and
  // without `mut`: it only passes its parameters on, and a `mut` there would draw the
  // unused-mut lint on the user's token); the copy renames only the parameters written `_`.
  parse::Function copy = method;
  size_t first = 0;
  if (gd_self_param) {
    if (!method.sig.params.empty()) {
      if (parse::FnTypedParam* g = method.sig.params[0].typed()) {
        g->set_name(*gd_self_param);
        g->mut_kw.reset();
      }
    }
    first = 1;
  } else if (method.receiver()) {
    first = 1;
  }
  for (size_t i = first, k = 0; i < method.sig.params.size() && k < params.size(); ++i) {
    parse::FnTypedParam* typed = method.sig.params[i].typed();
    if (!typed) continue;
    const Ident* written = copy.sig.params[i].typed()->name();
    if (written && !written->is_raw() && *written == "_") {
      copy.sig.params[i].typed()->set_name(params[k]);
    }
    typed->set_name(params[k]);
    typed->mut_kw.reset();
    ++k;
  }

  Ident early_bound_name = format_ident(method.name().span(), "__earlybound_{}", method.name());
  std::string script_name = rename ? *rename : "_" + std::string(method.name().name());

  TokenStream object_ptr_expr = gd_self_param
                                    ? quote(kGdSelfObjectPtr, {{"gd_self", *gd_self_param}})
                                    : quote(kBaseObjectPtr);
  TokenStream receiver =
      gd_self_param ? TokenStream{*gd_self_param} : TokenStream{Ident::make("self")};

  TokenStream body =
      quote(kDispatcherBody, {{"object_ptr", util::local_ident("object_ptr")},
                              {"object_ptr_expr", object_ptr_expr},
                              {"method_sname", util::local_ident("method_sname")},
                              {"script_c_name", util::c_str(script_name)},
                              {"method_sname_ptr", util::local_ident("method_sname_ptr")},
                              {"has_virtual_override", util::local_ident("has_virtual_override")},
                              {"sig_tuple", signature_info.tuple_type()},
                              {"args", util::local_ident("args")},
                              {"params", params},
                              {"class_name_str", class_name.to_string()},
                              {"script_name", script_name},
                              {"early_bound_name", early_bound_name},
                              {"receiver", receiver}});

  copy.sig.name = std::move(early_bound_name);
  method.body = *body[0].group();
  method.semicolon.reset();
  early_bound.push_back(std::move(copy));
  return script_name;
}

}  // namespace quorvel::class_
