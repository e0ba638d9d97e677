#include "core/paths.hpp"
#include "core/task.hpp"
#include "core/timing.hpp"
#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/runaway.hpp"
#include "game/entity/entity-mgr.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"
#include "util/str-util.hpp"

namespace {

/// A longer line is no console line but a file that is not a script, and growing it could take the machine's memory.
constexpr std::size_t max_line_length = std::size_t{1} << 20;

/// The collision pairs that an entity step offers or tests in the time of one cheap command such as `cls`
/// (docs/performance.md). A pair costs little, but a crowd in one place has millions of them.
constexpr std::size_t pairs_per_command = 100;

/// A file of console lines, and the messages about it.
class Script_file {
public:
  Script_file(Cmd& cmd, const Str& path) : m_cmd(cmd), m_path(with_forward_slashes(path)) {}

  /// Looks in the working directory, then beside the executable. Only a regular file will do: a FIFO, a terminal or
  /// a device could keep the game waiting for its next line for ever.
  bool open() {
    File_kind kind = File_kind::unopened;
    m_file = open_regular_file(m_path, kind);
    if (kind == File_kind::unopened) {
      m_path.insert(0, kvt::cur_dir);
      m_file = open_regular_file(m_path, kind);
    }
    if (m_file)
      m_cmd.print(fmt::format("запуск скрипта \"{}\"", m_path));
    else if (kind == File_kind::other)
      m_cmd.print(fmt::format("файл скрипта \"{}\" не является обычным файлом.\nИгнор исполнения скрипта", m_path));
    else
      m_cmd.print(fmt::format("файл скрипта \"{}\" не найден.\nИгнор исполнения скрипта", m_path));
    return m_file != nullptr;
  }

  /// False when no line is left, and when a line is too long to be one.
  bool run_line() {
    if (!m_file)
      return false;
    Str line;
    int byte = 0;
    while ((byte = std::getc(m_file.get())) != EOF && byte != '\n') {
      if (line.size() == max_line_length) {
        const Str error =
            fmt::format("строка скрипта \"{}\" длиннее {} байт, остаток скрипта пропущен", m_path, max_line_length);
        m_cmd.print_to_console(error, true);
        m_cmd.print_to_screen(error);
        return false;
      }
      line.push_back(static_cast<char>(byte));
    }
    if (byte == EOF && line.empty())
      return false;
    m_cmd.exec(line);
    return true;
  }

  void close() {
    m_file.reset();
    m_cmd.print(fmt::format("завершение скрипта \"{}\"", m_path));
  }

private:
  Cmd& m_cmd;
  Str m_path;
  File_handle m_file;
};

/// The `Exec_script`s that exist.
std::size_t g_script_count = 0;

/// Runs one line in each update step.
class Exec_script final : public Task {
public:
  Exec_script(Cmd& cmd, const Str& path) : m_script(cmd, path) {
    // Each holds its file open, and a process that has run out of files cannot even save the settings.
    constexpr std::size_t max_scripts = 256;
    limit_tasks(g_script_count, max_scripts);
    ++g_script_count;
  }
  ~Exec_script() override { --g_script_count; }

  void on_start() override { m_script.open(); }
  void on_end() override { m_script.close(); }

  void update(Delta_time) override {
    if (!m_script.run_line())
      kill();
  }

private:
  Script_file m_script;
};

/// Runs every line in one update step, even past one that empties the task list; but not past one that floods it.
class Exec_script_instant final : public Task {
public:
  Exec_script_instant(Cmd& cmd, const Str& path) : m_cmd(cmd), m_script(cmd, path) {}

  void update(Delta_time) override {
    if (m_script.open()) {
      const unsigned overflows = task_overflow_count();
      // A line that floods the tasks, or is refused for their work, has made nothing to step for, and a step of a
      // crowd can cost seconds.
      while (m_script.run_line() && task_overflow_count() == overflows)
        step_entities();
      m_script.close();
    }
    kill();
  }

private:
  /// What a line has made can be found only after a step. A step costs as much as many commands, so that a long
  /// script cannot hold the picture by its steps alone, it counts one for the manager, one for each entity that it
  /// carries (every slot that it walks, a dead one's too, and every entity that it makes, such as the debris of those
  /// that die in it), and the collision pairs that it tries.
  void step_entities() {
    if (!kvt::entity_mgr)
      return;
    kvt::entity_mgr->update(kvt::target_update_time);
    m_cmd.add_work(1 + kvt::entity_mgr->carried_count() + kvt::entity_mgr->pairs_tried() / pairs_per_command);
  }

  Cmd& m_cmd;
  Script_file m_script;
};

void cmd_script(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "need more parameters in script command");
  start_task(std::make_shared<Exec_script>(cmd, words[1]));
}

void cmd_script_instant(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "need more parameters in script_instant command");
  start_task(std::make_shared<Exec_script_instant>(cmd, words[1]));
}

constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"script", "load and execute commands from .txt file. example: script build/debug.txt", cmd_script},
    {"script_instant", "script_instant <file.txt> - мгновенно выполняет команды из файла", cmd_script_instant},
});

} // namespace

void cmd_script_init(Cmd& cmd) {
  add_commands(cmd, commands);
}
