#pragma once

// The C entry point of the core: the one function a host calls to run a macro.
//
// `in` holds the macro's index in the macro table, its argument tokens and its item tokens
// in the wire format (host/abi/wire.h). On return `*out` holds `*out_len` bytes, the
// output in the wire format: a status byte, then the output tokens (status 0) or a panic
// message (status 1). The return value repeats the status byte. A malformed input buffer
// and every C++ exception (an internal invariant, a call-site failure, running out of
// memory) come back as status 1 with a message; no exception crosses this function.
// Only when not even that message can be allocated does it return 2 with `*out` null.
// Every buffer returned goes back through quorvel_free.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QUORVEL_STATUS_OK 0
#define QUORVEL_STATUS_PANIC 1
#define QUORVEL_STATUS_NO_MEMORY 2

int32_t quorvel_run(const uint8_t* in, size_t len, uint8_t** out, size_t* out_len);
// The same, with the output tokens as a plan (host/abi/plan.h), as the compiler plug-in
// builds them.
int32_t quorvel_run_plan(const uint8_t* in, size_t len, uint8_t** out, size_t* out_len);
void quorvel_free(uint8_t* buffer, size_t len);

#ifdef __cplusplus
}
#endif
