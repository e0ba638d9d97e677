/*
 * Logs requests for a process priority and switches the processor's handling of denormals on the
 * calling thread.
 */
#include "util/platform.hpp"

#if defined(__SSE2__)
#include <pmmintrin.h>
#endif

#include "util/log.hpp"

void set_priority(Priority new_priority) {
  log_debug("set process priority {}", static_cast<int>(new_priority));
  log_error("need impl for set_priority in Linux");
}

void flush_denormals_to_zero() {
#if defined(__SSE2__)
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
  _MM_SET_DENORMALS_ZERO_MODE(_MM_DENORMALS_ZERO_ON);
#elif defined(__aarch64__)
  constexpr unsigned flush_to_zero = 1U << 24;
  // Keeps the other bits of the register, such as the rounding mode.
  __builtin_aarch64_set_fpcr(__builtin_aarch64_get_fpcr() | flush_to_zero);
#endif
}
