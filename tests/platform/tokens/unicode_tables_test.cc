// The generated Unicode tables against ICU, an independent reading of the Unicode data,
// for every code point.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <cstdio>
#include <string>

#include "platform/lex/normalize.h"
#include "platform/lex/utf8.h"
#include "platform/tokens/token.h"

namespace quorvel {
namespace {

bool is_surrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

std::string utf8(char32_t c) {
  std::string s;
  utf8_append(s, c);
  return s;
}

TEST(UnicodeTables, IdentifierClassesAgreeWithIcu) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    ASSERT_EQ(is_xid_start(c), static_cast<bool>(u_hasBinaryProperty(c, UCHAR_XID_START)))
        << std::hex << static_cast<uint32_t>(c);
    ASSERT_EQ(is_xid_continue(c), static_cast<bool>(u_hasBinaryProperty(c, UCHAR_XID_CONTINUE)))
        << std::hex << static_cast<uint32_t>(c);
  }
}

TEST(UnicodeTables, DebugEscapingAgreesWithIcu) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (is_surrogate(c) || c == '\0' || c == '\t' || c == '\r' || c == '\n' || c == '\\' ||
        c == '"') {
      continue;
    }
    int8_t type = u_charType(c);
    bool hidden = type == U_CONTROL_CHAR || type == U_FORMAT_CHAR || type == U_PRIVATE_USE_CHAR ||
                  type == U_UNASSIGNED || type == U_LINE_SEPARATOR ||
                  type == U_PARAGRAPH_SEPARATOR || (type == U_SPACE_SEPARATOR && c != ' ');
    bool escaped = hidden || u_hasBinaryProperty(c, UCHAR_GRAPHEME_EXTEND);
    char hex[16];
    std::snprintf(hex, sizeof hex, "\\u{%x}", static_cast<unsigned>(c));
    ASSERT_EQ(escape_debug(utf8(c)), escaped ? std::string(hex) : utf8(c))
        << std::hex << static_cast<uint32_t>(c);
  }
}

std::string icu_nfc(const std::string& s) {
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
  UChar in[64], out[64];
  int32_t len = 0;
  u_strFromUTF8(in, 64, &len, s.data(), static_cast<int32_t>(s.size()), &status);
  int32_t n = unorm2_normalize(nfc, in, len, out, 64, &status);
  char buf[256];
  int32_t blen = 0;
  u_strToUTF8(buf, sizeof buf, &blen, out, n, &status);
  EXPECT_TRUE(U_SUCCESS(status));
  return std::string(buf, static_cast<size_t>(blen));
}

TEST(UnicodeTables, NfcOfEveryCodePointAgreesWithIcu) {
  for (char32_t c = 0x80; c < 0x110000; ++c) {
    if (is_surrogate(c)) continue;
    std::string s = utf8(c);
    ASSERT_EQ(nfc_normalize(s), icu_nfc(s)) << std::hex << static_cast<uint32_t>(c);
  }
}

TEST(UnicodeTables, NfcOfSequencesAgreesWithIcu) {
  // Reordering of marks, blocked and unblocked composition, Hangul, singletons.
  const char* cases[] = {
      "e\xCC\x81",                             // e + acute
      "a\xCC\xA3\xCC\x87",                     // a + dot below + dot above
      "a\xCC\x87\xCC\xA3",                     // the same marks in the other order
      "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8",  // Hangul L V T
      "\xEA\xB0\x80\xE1\x86\xA8",              // Hangul LV + T
      "\xE2\x84\xAB",                          // Angstrom sign
      "q\xCC\x87\xCC\xA3",                     // no precomposed form
      "\xE1\xBA\x9B\xCC\xA3",                  // long s with dot above + dot below
      "x\xCC\x88\xCC\x81",                     // two marks of the same class
      "\xE0\xA4\xA8\xE0\xA4\xBC",              // Devanagari na + nukta (composition exclusion)
  };
  for (const char* s : cases) EXPECT_EQ(nfc_normalize(s), icu_nfc(s)) << s;
}

}  // namespace
}  // namespace quorvel
