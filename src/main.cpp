#include <cstdlib>

#include "game-app.hpp"
#include "host/process-error.hpp"
#include "util/platform.hpp"

namespace {

/// By default an idle OpenMP worker spins for milliseconds, which at any frame rate means for ever. This much
/// still bridges the gap between two loops of one frame. The runtime reads it only in its own constructor,
/// so it is linked statically and this one runs first. A user's own choice wins.
[[gnu::constructor(101)]] void limit_openmp_spinning() {
  if (!std::getenv("OMP_WAIT_POLICY"))
    setenv("GOMP_SPINCOUNT", "2000", /*overwrite=*/0);
}

} // namespace

int main(int argc, char** argv) {
  flush_denormals_to_zero();
  try {
    Game_app app(argc, argv);
    app.run();
  } catch (...) {
    process_current_exception();
  }
  return exit_status();
}
