/*
 * Runs one macro call across the C boundary: decodes the input buffer, runs the macro, encodes its
 * tokens as wire bytes or a plan, and passes the malloc'd result to the caller. Both entry points
 * share one path that turns exceptions into an encoded panic message, or a bare status when even
 * that fails.
 */
#include "host/abi/abi.h"

#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "host/abi/plan.h"
#include "host/abi/wire.h"
#include "platform/tokens/result.h"
#include "src/lib.h"

namespace {

using namespace quorvel;

// The output in the wire format, or with `plan` as a plan (host/abi/plan.h).
wire::HostBuffer run(std::string_view input, bool plan) {
  auto decoded = wire::decode_input(input);
  if (auto* e = std::get_if<wire::DecodeError>(&decoded)) {
    return wire::HostBuffer::copy_of(wire::encode_panic("malformed macro input: " + e->message));
  }
  auto& in = std::get<wire::MacroInput>(decoded);
  if (in.macro >= lib::kMacroTable.size()) {
    return wire::HostBuffer::copy_of(wire::encode_panic("malformed macro input: macro index " +
                                                        std::to_string(in.macro) + " is unknown"));
  }
  TokenStream output = lib::run_macro(lib::kMacroTable[in.macro].id, in.args, in.item);
  // The index holds pointers into the trees of `in`, so `decoded` has to outlive the encoding.
  if (plan) return wire::encode_plan_for_host(output, wire::InputIndex(in));
  return wire::HostBuffer::copy_of(wire::encode_ok(output));
}

// The status is the buffer's own first byte, so a decode error encoded as a panic returns 1
// without any throw. Without data, `*out` stays null as run_entry set it.
int32_t hand_out(wire::HostBuffer buffer, uint8_t** out, size_t* out_len) {
  if (!buffer.data()) return QUORVEL_STATUS_NO_MEMORY;
  auto status = static_cast<uint8_t>(buffer.size() ? buffer.data()[0] : 0);
  *out_len = buffer.size();
  *out = reinterpret_cast<uint8_t*>(buffer.release());
  return status;
}

int32_t run_entry(const uint8_t* in, size_t len, uint8_t** out, size_t* out_len, bool plan) {
  if (!out || !out_len) return QUORVEL_STATUS_PANIC;
  *out = nullptr;
  *out_len = 0;
  const char* message = "internal error: unknown exception";
  std::string what;  // owns the text of a std::exception's message
  try {
    // A null `in` counts as empty input, whatever `len` says.
    std::string_view input(reinterpret_cast<const char*>(in), in ? len : 0);
    return hand_out(run(input, plan), out, out_len);
  } catch (const quorvel::Panic& p) {
    // Copying the text can itself run out of memory, and a throw from inside a handler would leave
    // this function.
    try {
      what = p.what();
      message = what.c_str();
    } catch (...) {
      message = "out of memory";
    }
  } catch (const std::bad_alloc&) {
    message = "out of memory";
  } catch (const std::exception& e) {
    try {
      what = std::string("internal error: ") + e.what();
      message = what.c_str();
    } catch (...) {
      message = "out of memory";
    }
  } catch (...) {
  }
  // Reached only after an exception; `message` points into `what` or at a literal, both still
  // alive here.
  try {
    return hand_out(wire::HostBuffer::copy_of(wire::encode_panic(message)), out, out_len);
  } catch (...) {
    return QUORVEL_STATUS_NO_MEMORY;
  }
}

}  // namespace

extern "C" int32_t quorvel_run(const uint8_t* in, size_t len, uint8_t** out, size_t* out_len) {
  return run_entry(in, len, out, out_len, false);
}

extern "C" int32_t quorvel_run_plan(const uint8_t* in, size_t len, uint8_t** out, size_t* out_len) {
  return run_entry(in, len, out, out_len, true);
}

extern "C" void quorvel_free(uint8_t* buffer, size_t) { std::free(buffer); }
