#include "host/host.hpp"

#include <gtest/gtest.h>

#include "core/config.hpp"
#include "core/hooks.hpp"
#include "core/paths.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "host/ogl3/protownd.hpp"
#include "host/process-error.hpp"
#include "settings/settings.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"

namespace {

/// What a host without a window does in each host part: nothing.
template <class Part>
class Windowless : public Part {
public:
  using Part::Part;
  void run() override {}

protected:
  void update(Delta_time) override {}
  void draw() override {}
  Seconds get_time() const override { return 0; }
  void _set_double_buffering(bool) override {}
  void _set_mouse_cursor_mode(bool) override {}
  void _set_gamma(double) override {}
};

/// A host without a window: it reads the settings at its start and saves them at its end, and does nothing else.
class Bare_host : public Windowless<Host> {
public:
  using Windowless::Windowless;

protected:
  void _set_resize_mode(Resize_mode) override {}
};

/// The host's part with the canvas, and still no window.
class Bare_protownd : public Windowless<Protownd> {
public:
  using Windowless::Windowless;

protected:
  void _update_viewport(const Viewport&) override {}
};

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

TEST(Host, ACanvasThatCannotBeMadeIsNamedWithItsCauseAndWhereItsSizeWasSet) {
  const Temp_install install;
  Str program = kvt::cur_dir + "KVT";
  char* argv[] = {program.data()};
  const Str path = kvt::cur_dir + kvt::config_file_name;
  const Str place = " (file \"" + path + "\", member \"graphic\".\"canvas_size\")";
  const std::pair<const char*, Str> cases[] = {
      // A reload takes this size, and so the next start meets it.
      {"[0, 0]", "canvas bad size: 0: the size 0 × 0 has a side outside 1 to 16384" + place},
      {"[737279, 1]", "canvas bad size: 0: the size 737279 × 1 has a side outside 1 to 16384" + place},
      {"[16384, 46]", "canvas bad size: 753664: the size 16384 × 46 holds more than 737279 pixels" + place},
      {"[1280, 576]", "canvas bad size: 737280: the size 1280 × 576 holds more than 737279 pixels" + place},
  };
  for (const auto& [size, error] : cases) {
    const Str text = fmt::format(R"({{"first_start": false, "graphic": {{"canvas_size": {}}}}})", size);
    write_text(path, text);
    EXPECT_EQ(error_of([&] { Bare_protownd host(1, argv); }), error) << size;
    EXPECT_EQ(read_text(path), text) << "the file that stopped the start is the player's to mend";
    graphic::canvas.reset();
  }

  write_text(path, R"({"graphic": {"canvas_size": [1280, 575]}})");
  Bare_protownd{1, argv};
  EXPECT_TRUE(graphic::canvas && graphic::canvas->width() == 1280 && graphic::canvas->height() == 575);
  graphic::canvas.reset();
}
