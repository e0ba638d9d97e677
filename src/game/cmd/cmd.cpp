/*
 * Runs console lines against a registry of named commands, completes partly typed ones and prints
 * the answers. A line enters through `exec`, which turns failures into messages, and passes to
 * `dispatch`, which applies the bounds, splits the line, finds the command and runs it. A command
 * may call `exec` again, and `m_depth` tells such a nested line from the outermost one. Completion
 * uses the same lookup, but asks the command for proposals instead of running it.
 */
#include "game/cmd/cmd.hpp"

#include <algorithm>
#include <utility>

#include "game/cmd/families.hpp"
#include "game/cmd/runaway.hpp"
#include "game/cmd/words.hpp"
#include "game/util/message-mgr.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/scope-exit.hpp"
#include "util/str-util.hpp"
#include "util/unicode.hpp"

Cmd g_cmd;

namespace {

constexpr Seconds message_lifetime = 3.5;

/// What `Cmd::save_state` takes: how many commands there were, and the last line.
using Cmd_state = std::pair<std::size_t, Str>;

Str failure_text(const Str& line, const kvt::Error& error) {
  return fmt::format("error while execute command \"{}\":\n{}", line, error.what());
}

// Turns a failing proposal into an empty list, so that `Cmd::complete` falls back to command names
// instead of passing the exception on.
Strs own_proposals(const Cmd::Command& command, const Strs& words) {
  try {
    return command.complete(words);
  } catch (const std::exception& error) {
    log_debug("no completion for \"{}\": {}", command.name(), error.what());
    return {};
  }
}

} // namespace

Cmd::Cmd() {
  for (const auto init :
       {cmd_common_init, cmd_alias_init, cmd_script_init, cmd_timed_init, cmd_stats_init, cmd_core_init, cmd_scene_init,
        cmd_level_init, cmd_player_init, cmd_entity_init, cmd_entity_edit_init, cmd_flag_init})
    init(*this);
  // Only the built-in commands are sorted. `add` appends later ones out of order, so `find` has to
  // search linearly, and a later command whose name is already taken stays hidden behind the
  // first.
  std::ranges::sort(m_commands, {}, &Command::name);
}

Cmd::~Cmd() = default;

void Cmd::exec(const Str& line) {
  // A copy, as `line` may be the last line, which the lines that it runs replace.
  const Str running = line; // NOLINT(performance-unnecessary-copy-initialization)
  try {
    dispatch(running);
  } catch (const Runaway& error) {
    // `Runaway` derives from `kvt::Error`, so its handler must come first. `dispatch` has already
    // put `m_depth` back: for a line nested once it is 1 here and the error goes on up, for the
    // outermost line it is 0 and the error is reported.
    if (m_depth > 0)
      throw;
    report(failure_text(running, error));
  } catch (const kvt::Error& error) {
    // An ordinary failure ends here even in a nested line, so the command that started that line
    // goes on.
    report(failure_text(running, error));
  } catch (...) {
    report(fmt::format("undefined error while execute command \"{}\"", running));
  }
  // An outer line finishes after the lines inside it and so overwrites what they stored: an alias
  // that runs other lines leaves its own line here. A nested line that rethrows does not get this
  // far.
  if (!running.empty())
    m_last_line = running;
}

void Cmd::dispatch(const Str& line) {
  // Depths 0 to 63 may run, so 64 lines can be nested and the next one is refused.
  if (m_depth >= max_depth)
    throw Runaway(fmt::format("команды вложены друг в друга глубже {} раз", max_depth));
  // An empty line runs nothing, but reading a file of them costs time all the same.
  m_count.add(m_depth == 0);
  if (line.empty())
    return;
  // Raised only after the checks, as `m_count.add` takes a depth of 0 for the outermost line. The
  // guard lowers it again even when the command throws; otherwise later lines would pass for
  // nested ones.
  ++m_depth;
  const Scope_exit done([this] { --m_depth; });

  const Strs words = split_words(line, Quotes::group);
  Command* command = find(words.at(0));
  kvt::require(command, "not finded command \"{}\"", line);
  // The command may add others while it runs: growing the vector moves the owning pointers, not
  // the commands, so `command` stays valid.
  command->exec(words);
}

void Cmd::report(const Str& error) const {
  print_to_console(error, true);
  print_to_screen(error);
}

Strs Cmd::complete(const Str& line) const {
  if (line.empty())
    return get_names();
  // Quotes are kept, so proposals are matched against the text just as it was typed.
  const Strs words = split_words(line, Quotes::keep);
  if (words.empty())
    return {};

  if (const Command* command = find(words[0]))
    if (Strs proposals = own_proposals(*command, words); !proposals.empty())
      return proposals;

  // Also reached when the first word is a full command name but that command has nothing to
  // propose.
  Strs names;
  for (const auto& command : m_commands)
    if (command->name().starts_with(words[0]))
      names.push_back(command->name() + ' ');
  return names;
}

Cmd::Command* Cmd::find(const Str& name) const {
  // Only the name asked for is lowered, so a command registered with capitals in its name could
  // not be found.
  const auto found = std::ranges::find(m_commands, str_tolower(name), &Command::name);
  return found == m_commands.end() ? nullptr : found->get();
}

void Cmd::add(Unique<Command> command) {
  m_commands.push_back(std::move(command));
}

Snapshot Cmd::save_state() const {
  return Snapshot(Cmd_state(m_commands.size(), m_last_line));
}

void Cmd::restore_state(const Snapshot& saved) {
  const auto& [count, last_line] = saved.get<Cmd_state>();
  // Cutting the tail is enough because `add` only appends: the first `count` commands are the ones
  // that were there at the save.
  if (count < m_commands.size())
    m_commands.resize(count);
  m_last_line = last_line;
}

Strs Cmd::get_names() const {
  Strs names;
  for (const auto& command : m_commands)
    names.push_back(command->name());
  return names;
}

void Cmd::print(const Str& text) const {
  print_to_console(text, false);
  print_to_screen(text);
}

void Cmd::print_to_console(const Str& text, bool error) const {
  if (!m_log_console)
    return;
  // The round trip through UTF-32 is what replaces malformed bytes. The text is then logged as an
  // argument, not as the format, since it may contain braces.
  const Str valid = utf32_to_8(utf8_to_32_lossy(text));
  if (error)
    log_error("{}", valid);
  else
    log_info("{}", valid);
}

void Cmd::print_to_screen(const Str& text) const {
  // Without a message manager the text is dropped.
  if (m_log_screen && kvt::message_mgr)
    kvt::message_mgr->print({.lifetime = message_lifetime, .text = utf8_to_32_lossy(text)});
}
