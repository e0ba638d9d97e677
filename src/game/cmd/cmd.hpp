#pragma once
#include "game/cmd/runaway.hpp"
#include "util/snapshot.hpp"
#include "util/types.hpp"

/// The console's commands: it runs a line of text, completes one, and prints what the commands answer.
/// Main thread only. docs/console.md describes the commands.
class Cmd {
public:
  class Command;

  /// How many lines may run one inside another, through aliases and `rep`.
  static constexpr int max_depth = 64;

  /// Registers the built-in commands. It reads no other program state, so it may run before `main`.
  Cmd();
  ~Cmd();
  Cmd(const Cmd&) = delete;
  Cmd& operator=(const Cmd&) = delete;

  /// Runs a line and reports any failure to the log and the screen. A command may call it in turn; past `max_depth`,
  /// with too many tasks started or too many commands run (`Command_count`), the whole chain is given up and the
  /// outermost call reports that once. An empty line runs nothing, but counts as a command all the same.
  void exec(const Str& line);
  /// Counts work that a task does between the lines that it runs as that many commands, towards the bound of
  /// `Command_count`: the next line past it is refused.
  void add_work(std::uint64_t commands) { m_count.add_work(commands); }

  /// Whole lines that may replace a partly typed one: the command's own proposals, or else the names that begin
  /// with the first word. It never fails.
  Strs complete(const Str& line) const;

  /// The first command of that name, which may be given in capitals; or null.
  Command* find(const Str& name) const;

  /// Appends a command. A running one may do so.
  void add(Unique<Command> command);

  /// The built-in commands sorted by name, then the aliases in the order of their making.
  const std::vector<Unique<Command>>& commands() const { return m_commands; }
  Strs get_names() const;

  /// The last line that was not empty, whether it failed or not.
  const Str& last_line() const { return m_last_line; }

  /// Which commands there are and the last line, which a test puts back when it ends: `restore_state` drops the
  /// commands added since, none of which may be running, so that no alias is left behind, and puts back the line.
  Snapshot save_state() const;
  void restore_state(const Snapshot& saved);

  /// To the log and the screen. Malformed UTF-8 shows as replacement characters in both.
  void print(const Str& text) const;
  void print_to_console(const Str& text, bool error) const;
  void print_to_screen(const Str& text) const;

  bool m_log_screen = true;  ///< `print_to_screen` works
  bool m_log_console = true; ///< `print_to_console` works

private:
  void dispatch(const Str& line);
  void report(const Str& error) const;

  std::vector<Unique<Command>> m_commands;
  Str m_last_line;
  int m_depth = 0; ///< the lines that are running now
  Command_count m_count;
};

/// One command. Its `words` are those of the whole line: the first is the command's name as it was typed.
class Cmd::Command {
public:
  Command(Cmd& owner, Str name, Str description)
      : m_cmd(owner), m_name(std::move(name)), m_description(std::move(description)) {}
  virtual ~Command() = default;

  const Str& name() const { return m_name; }
  /// Its line in the help.
  const Str& description() const { return m_description; }

  /// Fails by throwing `kvt::Error`.
  virtual void exec(const Strs& words) = 0;

  /// Whole lines that the partly typed one may become.
  virtual Strs complete(const Strs& /*words*/) const { return {}; }

protected:
  Cmd& m_cmd;

private:
  Str m_name;
  Str m_description;
};

extern Cmd g_cmd;
