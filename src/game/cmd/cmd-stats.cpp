/*
 * Records performance figures into a text file while the game runs. `cmd_stats` makes a
 * `Task_state_saver` and gives it to the task manager, whose update steps let it write a row
 * whenever enough time has passed. `g_stats_task` keeps hold of the recorder, so that `stats_end`
 * or the next `stats` can stop it.
 */
#include <array>

#include "core/hooks.hpp"
#include "core/task.hpp"
#include "core/timing.hpp"
#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "game/entity/entity-mgr.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"
#include "util/str-util.hpp"

namespace {

// The functions take no arguments and read globals, so a value is the one current when its row is
// written.
struct Column {
  const char* name;
  Str (*value)();
};

Str as_milliseconds(Seconds time) {
  return n2s(1000 * time, 5);
}

// Headings and values both come from this table, so they keep the same order. The size must change
// with the rows: one left too large would add a column with null pointers. Outside a game the
// entity columns give 0.
constexpr std::array<Column, 8> columns{{
    {"'Software draw time Ms.'", [] { return as_milliseconds(graphic::soft_draw_time); }},
    {"'Hardware draw time Ms.'", [] { return as_milliseconds(graphic::last_frame_interval); }},
    {"'tick time Ms.'", [] { return as_milliseconds(kvt::tick_time); }},
    {"'Real Dt. Ms.'", [] { return as_milliseconds(kvt::real_dt); }},
    {"'FPS'", [] { return n2s(graphic::cur_fps, 2); }},
    {"'tickrate'", [] { return n2s(kvt::cur_ups, 2); }},
    {"'Lives'", [] { return std::to_string(kvt::entity_mgr ? kvt::entity_mgr->live_count() : 0); }},
    {"'Entities capacity'",
     [] { return std::to_string(kvt::entity_mgr ? kvt::entity_mgr->entities().capacity() : 0); }},
}};

/// Writes a row of the columns into a file at intervals. It goes by the clock, not by the update steps.
class Task_state_saver final : public Task {
public:
  /// Opens the file, so that a recorder without one never gets into the task list.
  Task_state_saver(const Str& file_name, Seconds total, Seconds sample, Cmd& cmd)
      : m_cmd(cmd), m_total_seconds(total), m_sample_seconds(sample) {
    kvt::require(!file_name.empty(), "пустое имя файла");
    kvt::require(total > 0, "неправильный параметр таймаута");
    kvt::require(sample > 0, "неправильный параметр задержки между сохранениями");
    // A FIFO without a reader would keep the game waiting at the opening, so it is refused.
    m_file = open_for_writing(file_name, Old_bytes::dropped);
    kvt::require(m_file, "не удалось открыть файл \"{}\"", file_name);
  }

  void on_start() override {
    write_row([](const Column& column) { return column.name; });
    // `write_row` has just set `m_last_row_time`, so the total and the first interval count from
    // the same moment.
    m_start_time = m_last_row_time;
  }

  void on_end() override {
    m_file.reset();
    m_cmd.print("сбор статистики завершён");
  }

  void update(Delta_time) override {
    const Seconds now = kvt::get_time();
    // The end is tested first, so the last step writes no row. With a total of 10 and a sample of
    // 3, rows come at about 3, 6 and 9 seconds; with a sample no shorter than the total, the file
    // holds only the headings.
    if (now - m_start_time >= m_total_seconds)
      kill();
    else if (now - m_last_row_time >= m_sample_seconds)
      write_row([](const Column& column) { return column.value(); });
  }

private:
  /// Flushed, so that the file can be read while it grows.
  void write_row(auto cell) {
    // `cell` gives a `const char*` for headings and a `Str` for values, and the conversion to
    // `Str` takes both.
    Str row;
    for (const Column& column : columns)
      row += Str(cell(column)) + '|';
    row += '\n';
    if (m_file) {
      std::fwrite(row.data(), 1, row.size(), m_file.get());
      std::fflush(m_file.get());
    }
    // Taken anew after the write, so a late row moves the later ones back, and missed intervals
    // are not made up.
    m_last_row_time = kvt::get_time();
  }

  Cmd& m_cmd;
  File_handle m_file;
  Seconds m_total_seconds;
  Seconds m_sample_seconds;
  Seconds m_start_time = 0;
  Seconds m_last_row_time = 0;
};

/// The last recorder, ended or not, until `stats_end` lets go of it.
Shared<Task> g_stats_task;

void cmd_stats_end(Cmd& cmd, const Strs&) {
  if (!g_stats_task) {
    cmd.print("не удалось завершить запись статистики, так как она и не начиналась");
    return;
  }
  g_stats_task->kill();
  // Without this a second `stats_end` would kill the same recorder again in place of saying that
  // none was started.
  g_stats_task.reset();
  cmd.print("сбор статистики принудительно завершён");
}

void cmd_stats(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 3, "в команде stat задано мало параметров");
  const Str& file_name = words[1];
  const auto total = s2n<Seconds>(words[2]);
  // The old recorder is let go before the new one is made, so if the constructor then raises an
  // error, `g_stats_task` stays empty.
  if (g_stats_task)
    cmd_stats_end(cmd, words);
  g_stats_task = kvt::task_mgr.add(std::make_shared<Task_state_saver>(file_name, total, s2n<Seconds>(words[3]), cmd));
  cmd.print("Начат сбор статистики...");
  cmd.print(fmt::format("Статистика сохранится в файл \"{}\"", file_name));
  cmd.print(fmt::format("Завершение через {} сек.", total));
}

constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"stats",
     "stats <filename> <total_seconds> <sample_save_delay> - сохраняет статистику в файл с "
     "заданными временными задержками",
     cmd_stats},
    {"stats_end", "завершает сбор статистики в файл", cmd_stats_end},
});

} // namespace

void cmd_stats_init(Cmd& cmd) {
  add_commands(cmd, commands);
}

// Saves the shared pointer and not the recorder's state: restoring brings back the same task, with
// whatever it has written since.
Snapshot save_stats_task() {
  return Snapshot(g_stats_task);
}

void restore_stats_task(const Snapshot& saved) {
  // The type asked for must match the one stored by `save_stats_task`.
  g_stats_task = saved.get<Shared<Task>>();
}
