// Signature analysis: a method reduced to what its registration glue needs.
#include "src/class/data_models/func.h"

#include <string>
#include <utility>

#include "src/util/ident.h"
#include "src/util/local_span.h"
#include "src/util/signatures.h"

namespace quorvel::class_ {

SignatureInfo SignatureInfo::fn_ready() {
  return SignatureInfo{
      .method_name = util::ident("ready"),
      .receiver_type = ReceiverType::MutRef,
      .param_idents = {},
      .param_types = {},
      .return_type = TokenStream{Group(Delimiter::Parenthesis, {})},
  };
}

TokenStream SignatureInfo::tuple_type() const {
  return util::make_signature_tuple_type(return_type, param_types);
}

// Keeps its own stack of open groups: a type nested 100 000 deep must not overflow the
// call stack.
TokenStream map_self_to_class_name(const TokenStream& tokens, const Ident& class_name) {
  struct Frame {
    const TokenStream* source;
    size_t next;
    Delimiter delimiter;
    TokenStream::Trees out;
  };
  std::vector<Frame> stack;
  stack.push_back({&tokens, 0, Delimiter::None, {}});
  stack.back().out.reserve(tokens.size());
  while (true) {
    Frame& f = stack.back();
    if (f.next == f.source->size()) {
      if (stack.size() == 1) return TokenStream(std::move(f.out));
      Group done(f.delimiter, TokenStream(std::move(f.out)));
      stack.pop_back();
      stack.back().out.push_back(std::move(done));
      continue;
    }
    const TokenTree& t = (*f.source)[f.next++];
    if (const Group* g = t.group()) {
      stack.push_back({&g->stream(), 0, g->delimiter(), {}});
      stack.back().out.reserve(g->stream().size());
    } else if (t.is_ident("Self")) {
      f.out.push_back(class_name);
    } else {
      f.out.push_back(t);
    }
  }
}

parse::Type map_self_to_class_name(const parse::Type& type, const Ident& class_name) {
  return parse::Type(map_self_to_class_name(type.tokens, class_name));
}

Ident maybe_rename_parameter(Ident param, int32_t& unnamed_counter) {
  std::string_view name = param.name();
  if (!param.is_raw() && name == "_") {
    return Ident::make("__unnamed_" + std::to_string(unnamed_counter++), util::local_span());
  }
  if (name.size() > 1 && name.front() == '_') {
    std::string_view rest = name.substr(1);
    // `_1` would become `1`, `__` would become `_`: neither can name a parameter, so such a
    // parameter keeps its name.
    if (!is_identifier_text(rest)) return param;
    // At the call site, not at the locals' mixed site: `_storage` becomes `storage`, which
    // must stay apart from the generated `storage` beside it in the forwarding closure.
    return util::safe_ident(rest).with_span(Span::call_site());
  }
  return param;
}

namespace {

// The receiver kind of a method whose first parameter is `receiver`.
ReceiverType receiver_kind(const parse::Receiver& receiver, ReceiverType so_far) {
  if (so_far == ReceiverType::GdSelf) {
    throw Panic("has_gd_self is true for a signature starting with a Receiver param.");
  }
  if (receiver.is_mut()) return ReceiverType::MutRef;
  if (receiver.is_ref()) return ReceiverType::SharedRef;
  throw Panic("Receiver not supported");
}

}  // namespace

SignatureInfo into_signature_info(parse::Function function, const Ident& class_name,
                                  bool has_gd_self) {
  SignatureInfo sig{
      .method_name = function.sig.name,
      .receiver_type = has_gd_self ? ReceiverType::GdSelf : ReceiverType::Static,
      .param_idents = {},
      .param_types = {},
      .return_type = function.sig.return_type
                         ? map_self_to_class_name(function.sig.return_type->tokens, class_name)
                         : TokenStream{Group(Delimiter::Parenthesis, {})},
  };

  int32_t unnamed_counter = 0;
  for (parse::FnParam& param : function.sig.params) {
    if (const parse::Receiver* receiver = param.receiver()) {
      sig.receiver_type = receiver_kind(*receiver, sig.receiver_type);
    } else if (parse::FnTypedParam* typed = param.typed()) {
      // A pattern (`(a, b): (i32, i32)`) has no name to pass on; like `_`, it is numbered.
      const Ident* name = typed->name();
      Ident passed = name ? *name : parse::keyword_ident("_");
      sig.param_idents.push_back(maybe_rename_parameter(std::move(passed), unnamed_counter));
      sig.param_types.push_back(map_self_to_class_name(typed->ty, class_name));
    } else {
      throw Panic("C-variadic parameters cannot be registered");
    }
  }
  return sig;
}

}  // namespace quorvel::class_
