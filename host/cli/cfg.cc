#include "host/cli/cfg.h"

#include <bit>
#include <string>
#include <vector>

namespace quorvel::cli {

namespace {

std::optional<bool> eval_option(std::string_view name, const std::string* value) {
  if (!value) {
    return name == "unix" || name == "debug_assertions" || name == "overflow_checks" ||
           name == "true";
  }
  const std::string& v = *value;
  if (name == "target_os") return v == "linux";
  if (name == "target_family") return v == "unix";
  if (name == "target_env") return v == "gnu";
  if (name == "target_vendor") return v == "unknown";
  if (name == "target_endian")
    return v == (std::endian::native == std::endian::little ? "little" : "big");
  if (name == "target_pointer_width") return v == std::to_string(sizeof(void*) * 8);
  if (name == "panic") return v == "unwind";
  if (name == "target_has_atomic")
    return v == "8" || v == "16" || v == "32" || v == "64" || v == "ptr";
  if (name == "target_arch") {
#if defined(__x86_64__)
    return v == "x86_64";
#elif defined(__aarch64__)
    return v == "aarch64";
#else
    return false;
#endif
  }
  return false;  // features and every other key: not set
}

// The predicate and attributes of `cfg_attr(pred, a, ...)`, given the bracket's contents.
struct CfgAttr {
  TokenStream predicate;
  std::vector<TokenStream> attrs;
};

std::optional<TokenStream> cfg_predicate(const TokenStream& attr) {
  const TokenStream& inner = attr[1].group()->stream();
  if (inner.size() == 2 && inner[0].is_ident("cfg") && inner[1].is_group(Delimiter::Parenthesis))
    return inner[1].group()->stream();
  return std::nullopt;
}

std::optional<CfgAttr> cfg_attr(const TokenStream& attr) {
  const TokenStream& inner = attr[1].group()->stream();
  if (inner.size() != 2 || !inner[0].is_ident("cfg_attr") ||
      !inner[1].is_group(Delimiter::Parenthesis))
    return std::nullopt;
  auto parts = split_at_commas(inner[1].group()->stream());
  if (parts.empty()) return std::nullopt;
  CfgAttr c{parts[0], {}};
  c.attrs.assign(parts.begin() + 1, parts.end());
  return c;
}

// `#[contents]` for an attribute that `cfg_attr` expanded: as the compiler does, the new
// attribute is placed where its contents are written, so that its macro call site (the
// `#`) is the start of its path.
TokenStream make_attr(TokenStream contents) {
  Span at = contents[0].span();
  return TokenStream{Punct('#', Spacing::Alone, at),
                     Group(Delimiter::Bracket, std::move(contents), at)};
}

// Expands `cfg_attr` in place and evaluates `cfg`; false when the attributes configure
// their owner out.
bool configure_attrs(std::vector<TokenStream>& attrs) {
  for (size_t k = 0; k < attrs.size();) {
    if (auto c = cfg_attr(attrs[k])) {
      auto holds = eval_cfg(c->predicate);
      if (!holds) {
        ++k;  // malformed: the compiler's business
        continue;
      }
      std::vector<TokenStream> expanded;
      if (*holds) {
        for (auto& a : c->attrs) expanded.push_back(make_attr(std::move(a)));
      }
      attrs.erase(attrs.begin() + k);
      attrs.insert(attrs.begin() + k, expanded.begin(), expanded.end());
      continue;  // an expanded attribute may be a cfg_attr again
    }
    if (auto pred = cfg_predicate(attrs[k])) {
      if (eval_cfg(*pred) == false) return false;
    }
    ++k;
  }
  return true;
}

TokenStream configure_list(const TokenStream& list, int depth);

// `[#[attr]...] element` of a comma-separated list; nullopt when configured out.
std::optional<TokenStream> configure_element(const TokenStream& element, int depth) {
  ItemParts parts = ItemParts::of(element);
  if (!configure_attrs(parts.attrs)) return std::nullopt;
  if (depth > 0) {
    // An enum variant's own fields.
    TokenStream rest;
    for (const auto& t : parts.rest) {
      const Group* g = t.group();
      if (g && (g->delimiter() == Delimiter::Brace || g->delimiter() == Delimiter::Parenthesis)) {
        rest.push(Group(g->delimiter(), configure_list(g->stream(), depth - 1), g->span_open(),
                        g->span_close(), g->span()));
      } else {
        rest.push(t);
      }
    }
    parts.rest = std::move(rest);
  }
  return parts.join();
}

// A comma-separated list of fields or variants: what is configured out goes with its comma.
TokenStream configure_list(const TokenStream& list, int depth) {
  TokenStream out;
  size_t begin = 0;
  for (size_t i = 0; i <= list.size(); ++i) {
    if (i < list.size() && !list[i].is_punct(',')) continue;
    if (auto kept = configure_element(list.slice(begin, i), depth)) {
      out.extend(*kept);
      if (i < list.size()) out.push(list[i]);
    }
    begin = i + 1;
  }
  return out;
}

}  // namespace

namespace {

// `name` or `name = "value"`; nullopt when the predicate is neither.
std::optional<bool> eval_leaf(const TokenStream& p) {
  if (p.size() == 1 && p[0].ident()) return eval_option(p[0].ident()->name(), nullptr);
  if (p.size() == 3 && p[0].ident() && p[1].is_punct('=') && p[2].literal() &&
      p[2].literal()->is_string()) {
    std::string_view text = p[2].literal()->text();
    if (text[0] != '"' || text.find('\\') != std::string_view::npos) return false;
    std::string value(text.substr(1, text.size() - 2));
    return eval_option(p[0].ident()->name(), &value);
  }
  return std::nullopt;
}

enum class Combinator { Not, All, Any };

// `not(..)`, `all(..)` or `any(..)` with its arguments.
std::optional<std::pair<Combinator, std::vector<TokenStream>>> combinator(const TokenStream& p) {
  if (p.size() != 2 || !p[0].ident() || !p[1].is_group(Delimiter::Parenthesis)) {
    return std::nullopt;
  }
  std::string_view op = p[0].ident()->name();
  Combinator c;
  if (op == "not") {
    c = Combinator::Not;
  } else if (op == "all") {
    c = Combinator::All;
  } else if (op == "any") {
    c = Combinator::Any;
  } else {
    return std::nullopt;
  }
  return std::pair{c, split_at_commas(p[1].group()->stream())};
}

}  // namespace

// With a stack of its own: a predicate nested 100 000 deep costs heap, not native stack.
std::optional<bool> eval_cfg(const TokenStream& predicate) {
  struct Frame {
    Combinator op;
    std::vector<TokenStream> args;
    size_t next = 0;
    bool value = false;  // of the arguments evaluated so far
  };
  std::vector<Frame> stack;
  const TokenStream* p = &predicate;
  for (;;) {
    // Start on `p`: a leaf has its value at once, a combinator waits for its arguments.
    std::optional<bool> value;
    if (auto c = combinator(*p)) {
      if (c->first == Combinator::Not && c->second.size() != 1) return std::nullopt;
      stack.push_back({c->first, std::move(c->second), 0, c->first == Combinator::All});
    } else {
      value = eval_leaf(*p);
      if (!value) return std::nullopt;
    }
    // Hand values up until a combinator has an argument left to evaluate.
    for (;;) {
      if (stack.empty()) return value;
      Frame& f = stack.back();
      if (value) {
        switch (f.op) {
          case Combinator::Not:
            f.value = !*value;
            break;
          case Combinator::All:
            f.value = f.value && *value;
            break;
          case Combinator::Any:
            f.value = f.value || *value;
            break;
        }
        ++f.next;
      }
      if (f.next < f.args.size()) {
        p = &f.args[f.next];
        break;
      }
      value = f.value;
      stack.pop_back();
    }
  }
}

std::optional<ItemParts> configure_item(ItemParts parts) {
  if (!configure_attrs(parts.attrs)) return std::nullopt;
  return parts;
}

TokenStream configure_fields(const TokenStream& rest) {
  // `struct S<..> where .. { fields }`, `struct S(fields) where ..;`, `enum E { variants }`:
  // the lists are the item's groups outside the generics; a variant's fields one level down.
  bool is_enum = false;
  for (const auto& t : rest) {
    if (t.is_ident("enum")) is_enum = true;
    if (t.is_ident("struct") || t.is_ident("enum") || t.is_ident("union")) break;
  }
  TokenStream out;
  int angle = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    const TokenTree& t = rest[i];
    bool arrow = i > 0 && rest[i - 1].is_punct('-') && rest[i - 1].punct()->is_joint();
    if (t.is_punct('<')) ++angle;
    if (t.is_punct('>') && !arrow && angle > 0) --angle;
    const Group* g = t.group();
    if (angle == 0 && g &&
        (g->delimiter() == Delimiter::Brace || g->delimiter() == Delimiter::Parenthesis)) {
      out.push(Group(g->delimiter(), configure_list(g->stream(), is_enum ? 1 : 0), g->span_open(),
                     g->span_close(), g->span()));
    } else {
      out.push(t);
    }
  }
  return out;
}

}  // namespace quorvel::cli
