#include "host/process-error.hpp"

#include <cstdio>
#include <cstdlib>

#include "util/error.hpp"
#include "util/log.hpp"

namespace {

bool failed = false;

} // namespace

void process_error(const Str& text) {
  failed = true;
  // Past the log as well, whose streams the settings may have switched off.
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  log_error("{}", text);
}

void process_current_exception() {
  try {
    throw;
  } catch (const kvt::Error& error) {
    process_error(error.what());
  } catch (const std::exception& error) {
    process_error(Str("STD Error: ") + error.what());
  } catch (...) {
    process_error("Unknown error");
  }
}

int exit_status() {
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
