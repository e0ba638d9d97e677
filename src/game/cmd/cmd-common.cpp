/*
 * Provides the general console commands: help, messages, log switches and ways to leave the game.
 * Each handler gets the console and the split line, in which word 0 is the command itself and the
 * parameters start at 1. The table at the end ties names to handlers and is handed over as a
 * whole.
 */
#include <cstdlib>

#include "core/hooks.hpp"
#include "core/version.hpp"
#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/words.hpp"
#include "game/util/message-mgr.hpp"
#include "util/error.hpp"
#include "util/str-util.hpp"

namespace {

void cmd_help(Cmd& cmd, const Strs&) {
  Str text = "Commands info:\n";
  // Goes through what the console holds at the moment, not through the table below, so other
  // families are listed too.
  for (const auto& command : cmd.commands())
    text += fmt::format("* {} - {}\n", command->name(), command->description());
  cmd.print(text);
}

void cmd_version(Cmd& cmd, const Strs&) {
  cmd.print(fmt::format("game version: {} {} {}", kvt::version, kvt::build_date, kvt::build_time));
}

void cmd_print(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "need more parameters for print command");
  cmd.print(join_words(words, 1));
}

void cmd_error(Cmd&, const Strs& words) {
  // The error is thrown on purpose and not caught here; whoever runs the command has to deal with
  // it.
  throw kvt::Error(join_words(words, 1), /*location=*/Str{});
}

void cmd_cls(Cmd&, const Strs&) {
  kvt::require(kvt::message_mgr, "kvt::message_mgr не инициализирован");
  kvt::message_mgr->clear();
}

void cmd_log_console(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "need more parameters for log_console command");
  // A number other than 0 switches the log on, so 2 works like 1.
  cmd.m_log_console = s2n<int>(words[1]) != 0;
}

void cmd_log_screen(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "need more parameters for log_screen command");
  cmd.m_log_screen = s2n<int>(words[1]) != 0;
}

void cmd_exit(Cmd&, const Strs&) {
  // The hook is set elsewhere and may still be empty, so it is checked before the call.
  kvt::require(kvt::soft_exit, "kvt::soft_exit не инициализирован");
  kvt::soft_exit();
}

// A new command needs only a row here, as the array takes its size from the list. `abort` ends the
// process through std::abort, without destructors or exit handlers, whereas `exit` goes through
// the soft_exit hook.
constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"help", "print this help", cmd_help},
    {"version", "print game version", cmd_version},
    {"print", "print <message> print text to screen & console", cmd_print},
    {"error", "throw kvt::Error with message", cmd_error},
    {"cls", "clear log messages", cmd_cls},
    {"clear", "alias for cls", cmd_cls},
    {"log_console", "log_console <1/0> enable/disable printing text to console", cmd_log_console},
    {"log_screen", "log_screen <1/0> enable/disable printing text to game screen", cmd_log_screen},
    {"#", "start of one-line commentary", [](Cmd&, const Strs&) {}},
    {"exit", "exit from game", cmd_exit},
    {"abort", "fast exit (unsafe)", [](Cmd&, const Strs&) { std::abort(); }},
});

} // namespace

void cmd_common_init(Cmd& cmd) {
  add_commands(cmd, commands);
}
