/*
 * Puts text into Unicode form NFC in three passes over a vector of code points: decompose each
 * character fully, sort runs of combining marks into canonical order, then merge characters back
 * into the starter before them. The order of the passes matters, since merging looks only at the
 * last starter and the class of the last character kept. Lookups are binary searches, so the
 * included tables must be sorted by their keys.
 */
#include "platform/lex/normalize.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/lex/utf8.h"

namespace quorvel {

namespace {

struct CombiningClass {
  char32_t cp;
  uint8_t ccc;
};
// A `second` of 0 stands for a decomposition into a single character.
struct Decomposition {
  char32_t cp, first, second;
};
struct Composition {
  char32_t first, second, composed;
};

#include "platform/lex/nfc_tables.inc"

// Hangul syllables compose and decompose by arithmetic.
constexpr char32_t kSBase = 0xAC00, kLBase = 0x1100, kVBase = 0x1161, kTBase = 0x11A7;
// Trailing index 0 means no trailing consonant, so 28 covers 27 consonants.
constexpr char32_t kLCount = 19, kVCount = 21, kTCount = 28;
constexpr char32_t kNCount = kVCount * kTCount, kSCount = kLCount * kNCount;

uint8_t combining_class(char32_t c) {
  if (c < 0x300) return 0;
  auto it = std::lower_bound(std::begin(kCombiningClass), std::end(kCombiningClass), c,
                             [](const CombiningClass& e, char32_t v) { return e.cp < v; });
  return it != std::end(kCombiningClass) && it->cp == c ? it->ccc : 0;
}

const Decomposition* decomposition(char32_t c) {
  auto it = std::lower_bound(std::begin(kDecomposition), std::end(kDecomposition), c,
                             [](const Decomposition& e, char32_t v) { return e.cp < v; });
  return it != std::end(kDecomposition) && it->cp == c ? &*it : nullptr;
}

// The composed character, or 0 when the pair does not combine. Hangul example: 0x1112 and 0x1161
// give 0xAC00 + (18 * 21 + 0) * 28 = 0xD558; adding 0x11AB, index 4, gives 0xD55C.
char32_t compose(char32_t a, char32_t b) {
  if (a >= kLBase && a < kLBase + kLCount && b >= kVBase && b < kVBase + kVCount) {
    return kSBase + ((a - kLBase) * kVCount + (b - kVBase)) * kTCount;
  }
  if (a >= kSBase && a < kSBase + kSCount && (a - kSBase) % kTCount == 0 && b > kTBase &&
      b < kTBase + kTCount) {
    return a + (b - kTBase);
  }
  auto it =
      std::lower_bound(std::begin(kComposition), std::end(kComposition), std::pair{a, b},
                       [](const Composition& e, std::pair<char32_t, char32_t> v) {
                         return e.first < v.first || (e.first == v.first && e.second < v.second);
                       });
  if (it != std::end(kComposition) && it->first == a && it->second == b) return it->composed;
  return 0;
}

// Full canonical decomposition of `c`, appended to `out`. Decompositions nest at most a
// few levels; the explicit stack keeps it iterative.
void decompose(char32_t c, std::vector<char32_t>& out) {
  if (c >= kSBase && c < kSBase + kSCount) {
    char32_t s = c - kSBase;
    out.push_back(kLBase + s / kNCount);
    out.push_back(kVBase + (s % kNCount) / kTCount);
    if (s % kTCount) out.push_back(kTBase + s % kTCount);
    return;
  }
  char32_t pending[16];
  int n = 0;
  pending[n++] = c;
  while (n > 0) {
    char32_t x = pending[--n];
    const Decomposition* d = x < 0xC0 ? nullptr : decomposition(x);
    if (!d) {
      out.push_back(x);
      continue;
    }
    // The stack is last in, first out, so the second part goes in first and the output keeps the
    // right order.
    if (d->second && n < 16) pending[n++] = d->second;
    if (n < 16) pending[n++] = d->first;
  }
}

}  // namespace

std::string nfc_normalize(std::string_view text) {
  std::vector<char32_t> chars;
  for (size_t i = 0; i < text.size(); i += utf8_length(static_cast<unsigned char>(text[i]))) {
    decompose(utf8_decode(text, i), chars);
  }
  // Canonical order: a stable sort of each run of non-starters by combining class.
  for (size_t i = 1; i < chars.size(); ++i) {
    uint8_t cc = combining_class(chars[i]);
    if (cc == 0) continue;
    for (size_t j = i; j > 0; --j) {
      uint8_t prev = combining_class(chars[j - 1]);
      // Equal classes are not swapped, which keeps the sort stable, and a starter is never
      // crossed.
      if (prev == 0 || prev <= cc) break;
      std::swap(chars[j - 1], chars[j]);
    }
  }
  // Canonical composition: each character joins the last starter unless blocked.
  std::vector<char32_t> out;
  out.reserve(chars.size());
  size_t starter = SIZE_MAX;
  int last_class = -1;
  for (char32_t c : chars) {
    int cc = combining_class(c);
    // A mark is blocked when the last kept character has the same or a higher nonzero class. A
    // last class of 0 means the starter is directly before, which also lets two starters merge, as
    // Hangul needs. A merged character is not appended, so `last_class` stays.
    if (starter != SIZE_MAX && (last_class < cc || last_class == 0)) {
      if (char32_t composed = compose(out[starter], c)) {
        out[starter] = composed;
        continue;
      }
    }
    if (cc == 0) starter = out.size();
    last_class = cc;
    out.push_back(c);
  }
  std::string result;
  result.reserve(text.size());
  for (char32_t c : out) utf8_append(result, c);
  return result;
}

}  // namespace quorvel
