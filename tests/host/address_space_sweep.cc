// Macro calls through the C entry point under address-space limits. A compiler may run its
// plug-in under any memory limit; wherever an allocation fails, the call must still answer:
// with its normal result, or with "out of memory", never by aborting the compiler.
//
//   quorvel_address_space_sweep [--limits N | --step BYTES] [--verbose]
//
// Each case (every expansion fixture through each macro it uses, the bundled example, and
// buffers of 100 000 nested groups) runs once without a limit in a child process, for its
// answer. A limit is the child's address space when the call starts plus some room; the
// room the case needs is found by doubling it until the call answers as without a limit.
// Then the call runs in a fresh child for each room from none up to that need: N rooms
// spread evenly (default 16), or one every BYTES. A child killed by a signal, or one that
// answers anything but the unlimited answer or "out of memory", fails the sweep.
//
// The cases are made in a child too, and the sweep keeps them in one block, so that the
// children start with next to no free heap that the limit would not hold back. Built
// without the sanitizers, whose shadow memory does not fit under such a limit.

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/targets/targets.h"
#include "host/abi/abi.h"
#include "src/lib.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  std::string name;
  std::string buffer;  // the entry point's input
};

// A case as the sweep keeps it: views into one block read from the child that made them.
struct CaseView {
  std::string_view name, buffer;
};

// Exit codes of a limited child.
constexpr int kSame = 0;         // the unlimited answer
constexpr int kOutOfMemory = 3;  // "out of memory", as a panic message or as status 2
constexpr int kOther = 4;        // any other answer

constexpr size_t kPage = 4096;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string repeat(std::string_view s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out.append(s);
  return out;
}

std::string u32(uint32_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
}

std::vector<Case> cases() {
  std::vector<Case> out;
  const fs::path root(QUORVEL_SOURCE_DIR);
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(root / "tests" / "expand")) {
    if (fs::exists(entry.path() / "input.rs")) files.push_back(entry.path() / "input.rs");
  }
  std::sort(files.begin(), files.end());
  files.push_back(root / "examples" / "src" / "lib.rs");
  for (const fs::path& file : files) {
    std::string text = read_file(file);
    for (size_t m = 0; m < quorvel::lib::kMacroTable.size(); ++m) {
      bool found = false;
      auto buffer =
          quorvel::fuzz::macro_call_buffer(static_cast<uint8_t>(m), text, nullptr, &found);
      if (!buffer || !found) continue;
      std::string name = fs::relative(file, root).string() + " through " +
                         std::string(quorvel::lib::kMacroTable[m].name);
      out.push_back({name, std::move(*buffer)});
    }
  }
  // 100 000 nested groups: closed, in the body of a `#[verev_dyn]` impl block, and left
  // open, which the decoder refuses after building them.
  constexpr size_t kDeep = 100000;
  auto ident = [](std::string_view name) {
    return "\x01" + u32(1) + u32(static_cast<uint32_t>(name.size())) + std::string(name);
  };
  auto group = [](char delimiter) {
    return std::string("\x05", 1) + delimiter + u32(1) + u32(1) + u32(1);
  };
  const std::string end(1, '\0');
  std::string nested = repeat(group('\0'), kDeep) + ident("x") + repeat(end, kDeep);
  std::string item =
      ident("impl") + ident("T") + ident("for") + ident("S") + group('\1') + nested + end;
  out.push_back({"100000 nested groups", "\x02" + end + item + end});
  out.push_back({"100000 unclosed groups", "\x02" + end + repeat(group('\0'), kDeep)});
  return out;
}

// The call's answer, as bytes, with the status.
struct Answer {
  int32_t status = 0;
  std::string bytes;
};

// This process's address space in bytes ("VmSize"), read without allocating.
size_t address_space() {
  char buf[4096];
  int fd = open("/proc/self/status", O_RDONLY);
  if (fd < 0) return 0;
  ssize_t n = read(fd, buf, sizeof buf - 1);
  close(fd);
  if (n <= 0) return 0;
  buf[n] = 0;
  const char* at = std::strstr(buf, "VmSize:");
  if (!at) return 0;
  return std::strtoull(at + 7, nullptr, 10) * 1024;
}

// Grows the stack now, so that under the limit it needs no new pages: a stack that cannot
// grow is the limit's failure, not the call's.
__attribute__((noinline)) void grow_stack() {
  volatile char area[4 << 20];
  for (size_t i = 0; i < sizeof area; i += kPage) area[i] = 0;
}

bool is_out_of_memory(int32_t status, const uint8_t* out, size_t len) {
  static const char kMessage[] = "out of memory";
  if (status == QUORVEL_STATUS_NO_MEMORY) return out == nullptr;
  const size_t n = sizeof kMessage - 1;
  return status == QUORVEL_STATUS_PANIC && len == 5 + n && out[0] == QUORVEL_STATUS_PANIC &&
         out[1] == n && out[2] == 0 && out[3] == 0 && out[4] == 0 &&
         std::memcmp(out + 5, kMessage, n) == 0;
}

void write_all(int fd, const void* data, size_t len) {
  const char* p = static_cast<const char*>(data);
  while (len > 0) {
    ssize_t n = write(fd, p, len);
    if (n <= 0) _exit(kOther);
    p += n;
    len -= static_cast<size_t>(n);
  }
}

void write_text(int fd, std::string_view text) {
  uint64_t n = text.size();
  write_all(fd, &n, sizeof n);
  write_all(fd, text.data(), text.size());
}

// Runs `child` in a child process that writes to a pipe; what it wrote, or none when it did
// not end with status 0.
template <class F>
std::optional<std::string> from_child(F child) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    child(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string data;
  char chunk[65536];
  ssize_t n;
  while ((n = read(fds[0], chunk, sizeof chunk)) > 0) data.append(chunk, static_cast<size_t>(n));
  close(fds[0]);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) return std::nullopt;
  return data;
}

// Reads the texts that write_text wrote, in order.
std::vector<std::string_view> read_texts(std::string_view data) {
  std::vector<std::string_view> out;
  while (data.size() >= 8) {
    uint64_t n = 0;
    std::memcpy(&n, data.data(), 8);
    if (data.size() - 8 < n) break;
    out.push_back(data.substr(8, n));
    data.remove_prefix(8 + n);
  }
  return out;
}

// The call's answer without a limit.
std::optional<Answer> reference(const CaseView& c) {
  auto data = from_child([&](int fd) {
    uint8_t* out = nullptr;
    size_t len = 0;
    int32_t status =
        quorvel_run(reinterpret_cast<const uint8_t*>(c.buffer.data()), c.buffer.size(), &out, &len);
    write_all(fd, &status, sizeof status);
    if (out) write_all(fd, out, len);
  });
  if (!data || data->size() < 4) return std::nullopt;
  Answer a;
  std::memcpy(&a.status, data->data(), 4);
  a.bytes = data->substr(4);
  return a;
}

// Runs the call in a child whose address space may grow by `room` bytes at most; its exit
// code, or -signal.
int run_limited(const CaseView& c, const Answer& expected, size_t room) {
  pid_t pid = fork();
  if (pid == 0) {
    grow_stack();
    size_t limit = address_space() + room;
    rlimit rl{limit, limit};
    if (setrlimit(RLIMIT_AS, &rl) != 0) _exit(kOther);
    uint8_t* out = nullptr;
    size_t len = 0;
    int32_t status =
        quorvel_run(reinterpret_cast<const uint8_t*>(c.buffer.data()), c.buffer.size(), &out, &len);
    if (status == expected.status && out && len == expected.bytes.size() &&
        std::memcmp(out, expected.bytes.data(), len) == 0) {
      _exit(kSame);
    }
    _exit(is_out_of_memory(status, out, len) ? kOutOfMemory : kOther);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  if (WIFSIGNALED(wstatus)) return -WTERMSIG(wstatus);
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : kOther;
}

std::string describe(int result, size_t room) {
  std::string what = result < 0 ? "killed by signal " + std::to_string(-result)
                                : std::string("a different answer");
  return what + " with " + std::to_string(room) + " bytes of room";
}

}  // namespace

int main(int argc, char** argv) {
  size_t limits = 16, step = 0;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--limits" && i + 1 < argc) {
      limits = std::max<size_t>(2, std::strtoull(argv[++i], nullptr, 10));
    } else if (a == "--step" && i + 1 < argc) {
      step = std::max<size_t>(kPage, std::strtoull(argv[++i], nullptr, 10));
    } else if (a == "--verbose") {
      verbose = true;
    } else {
      std::fprintf(stderr, "usage: %s [--limits N | --step BYTES] [--verbose]\n", argv[0]);
      return 2;
    }
  }
  // The heap grows by what is asked, and large blocks are mapped and unmapped, never left
  // as free heap: the limit holds back nearly every allocation of the call.
  mallopt(M_TOP_PAD, 0);
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  auto made = from_child([](int fd) {
    for (const Case& c : cases()) {
      write_text(fd, c.name);
      write_text(fd, c.buffer);
    }
  });
  if (!made) {
    std::printf("the cases could not be made\n0 passed, 1 failed\n");
    return 1;
  }
  std::vector<std::string_view> texts = read_texts(*made);
  std::vector<CaseView> all;
  for (size_t i = 0; i + 1 < texts.size(); i += 2) all.push_back({texts[i], texts[i + 1]});
  malloc_trim(0);
  if (verbose) {
    struct mallinfo2 mi = mallinfo2();
    std::printf("free heap %zu, arena %zu, mapped %zu\n", mi.fordblks, mi.arena, mi.hblkhd);
  }

  size_t passed = 0, failed = 0, runs = 0;
  for (const CaseView& c : all) {
    std::string name(c.name);
    auto ref = reference(c);
    if (!ref) {
      std::printf("FAIL %s: the call without a limit did not answer\n", name.c_str());
      ++failed;
      continue;
    }
    const Answer& answer = *ref;
    // What the case needs: the room doubles until the call answers as without a limit.
    size_t need = 1 << 20;
    std::string problem;
    for (int r; (r = run_limited(c, answer, need)) != kSame; need *= 2) {
      ++runs;
      if (r != kOutOfMemory) problem = describe(r, need);
      if (!problem.empty() || need > (size_t{1} << 32)) break;
    }
    size_t every = step ? step : std::max(kPage, need / (limits - 1) / kPage * kPage);
    size_t same = 0, oom = 0;
    for (size_t room = 0; problem.empty() && room < need; room += every) {
      int r = run_limited(c, answer, room);
      ++runs;
      if (r == kSame) {
        ++same;
      } else if (r == kOutOfMemory) {
        ++oom;
      } else {
        problem = describe(r, room);
      }
    }
    if (!problem.empty()) {
      std::printf("FAIL %s: %s\n", name.c_str(), problem.c_str());
      ++failed;
      continue;
    }
    ++passed;
    if (verbose) {
      std::printf("ok   %s: %zu limits up to %zu KiB of room: %zu answered, %zu out of memory\n",
                  name.c_str(), same + oom, need / 1024, same, oom);
    }
  }
  std::printf("address-space sweep: %zu calls under limits\n", runs);
  std::printf("%zu passed, %zu failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
