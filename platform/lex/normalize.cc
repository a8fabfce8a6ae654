#include "platform/lex/normalize.h"

namespace quorvel {

std::string nfc_normalize(std::string_view text) { return std::string(text); }

}  // namespace quorvel
