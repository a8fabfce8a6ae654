// Reads lines of code points (hexadecimal, separated by spaces) and answers each with how
// the token facility and the lexer see the text they spell:
//
//   XID_START XID_CONTINUE EMOJI ESCAPED NFC
//
// the first four for the line's first code point (0 or 1; ESCAPED: debug formatting
// escapes it), NFC the normalized text's code points. check_unicode.mjs compares the
// answers with Node's Unicode.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/lex/char_classes.h"
#include "platform/lex/normalize.h"
#include "platform/lex/utf8.h"
#include "platform/tokens/token.h"

int main() {
  using namespace quorvel;
  std::ios::sync_with_stdio(false);
  std::string line, out;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string text;
    char32_t first = 0;
    bool any = false;
    for (unsigned long cp; in >> std::hex >> cp;) {
      if (!any) first = static_cast<char32_t>(cp);
      any = true;
      utf8_append(text, static_cast<char32_t>(cp));
    }
    if (!any) continue;
    std::string one;
    utf8_append(one, first);
    out += is_xid_start(first) ? "1 " : "0 ";
    out += is_xid_continue(first) ? "1 " : "0 ";
    out += is_emoji_char(first) ? "1 " : "0 ";
    out += escape_debug(one) != one ? "1" : "0";
    std::string nfc = nfc_normalize(text);
    size_t i = 0;
    while (i < nfc.size()) {
      char buf[16];
      std::snprintf(buf, sizeof buf, " %x", static_cast<unsigned>(utf8_decode(nfc, i)));
      i += utf8_length(static_cast<unsigned char>(nfc[i]));
      out += buf;
    }
    out += '\n';
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
