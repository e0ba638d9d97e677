#include "host/host.hpp"

#include <gtest/gtest.h>

#include "core/config.hpp"
#include "core/hooks.hpp"
#include "core/paths.hpp"
#include "host/process-error.hpp"
#include "settings/settings.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"

namespace {

/// A host without a window: it reads the settings at its start and saves them at its end, and does nothing else.
class Bare_host : public Host {
public:
  using Host::Host;
  void run() override {}

protected:
  void update(Delta_time) override {}
  void draw() override {}
  Seconds get_time() const override { return 0; }
  void _set_double_buffering(bool) override {}
  void _set_resize_mode(Resize_mode) override {}
  void _set_mouse_cursor_mode(bool) override {}
  void _set_gamma(double) override {}
};

std::size_t count_of(Str_view text, Str_view part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != Str_view::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

} // namespace

TEST(Host, AnExitAfterAFailedReloadKeepsThePlayersFileAndEndsWell) {
  const Temp_install install;
  Str program = kvt::cur_dir + "KVT";
  char* argv[] = {program.data()};
  const Str path = kvt::cur_dir + kvt::config_file_name;
  for (const char* text : {R"({"first_start": false "game": {}})", R"({"first_start":false,"graphic":7})",
                           R"({"input": []})", R"({"input": {"up": "UP"}})"}) {
    write_text(path, R"({"first_start": false, "game": {"hud": "hex"}})");
    auto host = std::make_unique<Bare_host>(1, argv);
    // The second reading, once the window's hooks are in place.
    kvt::rebind_key = [](kvt::keycode, int) {};
    load_config();
    write_text(path, text);
    EXPECT_THROW(load_config(), kvt::Error) << text;

    const Str log = log_of([&] { host.reset(); });
    EXPECT_EQ(read_text(path), text);
    EXPECT_EQ(count_of(log, "настройки не сохранены"), 1U) << log;
  }
  EXPECT_EQ(exit_status(), EXIT_SUCCESS);
}
