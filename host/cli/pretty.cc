#include "host/cli/pretty.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace quorvel::cli {

namespace {
// rustfmt's defaults sort `use` and `mod` items, merge derive attributes and drop nested
// parentheses; the output shows the expansion's own tokens in their own order.
constexpr const char* kKeepTokenOrder =
    "--config "
    "reorder_imports=false,reorder_modules=false,remove_nested_parens=false,merge_derives=false";
}  // namespace

std::string format_with_rustfmt(std::string text) {
  // The text goes through a file, so that writing it and reading the answer cannot block
  // each other on a pipe.
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/quorvel-expand-XXXXXX";
  int fd = mkstemp(path.data());
  if (fd < 0) return text;
  bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  std::string formatted;
  int status = -1;
  if (written) {
    std::string cmd =
        "rustfmt --edition 2021 " + std::string(kKeepTokenOrder) + " < '" + path + "' 2>/dev/null";
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[65536];
      size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) formatted.append(buf, n);
      status = pclose(p);
    }
  }
  ::unlink(path.c_str());
  if (status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) return formatted;
  return text;
}

}  // namespace quorvel::cli
