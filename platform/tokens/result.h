#pragma once

// Failure as a value: `Result<T>` holds a T or a `SpannedError`; `TRY` passes a failure up
// at once. `Panic` is the one exception type: an internal invariant that fails, or a step
// that ends the macro call with an error at the call site. Only the C entry point and the
// expander catch it.

#include <cassert>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/tokens/span.h"

namespace quorvel {

class SpannedError {
 public:
  struct Entry {
    std::string message;
    Span start;
    Span end;
  };

  SpannedError() = default;
  SpannedError(std::string message, Span span) {
    entries_.push_back({std::move(message), span, span});
  }

  const std::vector<Entry>& entries() const { return entries_; }
  // The start span of the first entry; where a step re-uses the place of an error.
  Span span() const { return entries_.empty() ? Span::call_site() : entries_.front().start; }

  // Appends `other`'s entries after this one's.
  void combine(SpannedError other) {
    for (auto& e : other.entries_) entries_.push_back(std::move(e));
  }

  // `Error("msg")` for one entry, `Error(["a", "b"])` for several.
  std::string debug() const;

 private:
  std::vector<Entry> entries_;
};

class Panic : public std::runtime_error {
 public:
  explicit Panic(const std::string& message) : std::runtime_error(message) {}
};

// Marker that converts into the failed state of any Result.
struct Failure {
  SpannedError error;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  Result(SpannedError error) : v_(std::in_place_index<1>, std::move(error)) {}
  Result(Failure f) : v_(std::in_place_index<1>, std::move(f.error)) {}

  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  T& operator*() & { return value(); }
  const T& operator*() const& { return value(); }
  T&& operator*() && { return std::move(*this).value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }

  const SpannedError& error() const& { return std::get<1>(v_); }
  SpannedError&& error() && { return std::get<1>(std::move(v_)); }

 private:
  std::variant<T, SpannedError> v_;
};

struct Unit {};
using Status = Result<Unit>;
inline Status ok_status() { return Unit{}; }

}  // namespace quorvel

#define QUORVEL_CONCAT_(a, b) a##b
#define QUORVEL_CONCAT(a, b) QUORVEL_CONCAT_(a, b)

// TRY(auto x, expr): binds the value of a Result or returns its failure from the caller.
#define TRY(decl, expr) TRY_IMPL_(decl, expr, QUORVEL_CONCAT(try_result_, __LINE__))
#define TRY_IMPL_(decl, expr, tmp)                                  \
  auto tmp = (expr);                                                \
  if (!tmp.ok()) return ::quorvel::Failure{std::move(tmp).error()}; \
  decl = std::move(tmp).value()

// TRY_VOID(expr): returns the failure of a Result from the caller, drops its value.
#define TRY_VOID(expr)                                                                          \
  do {                                                                                          \
    auto try_void_result_ = (expr);                                                             \
    if (!try_void_result_.ok()) return ::quorvel::Failure{std::move(try_void_result_).error()}; \
  } while (0)
