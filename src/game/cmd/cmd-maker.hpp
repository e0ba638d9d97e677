#pragma once
#include <array>
#include <span>

#include "game/cmd/cmd.hpp"

/// A command that is a row of a table, in place of a class of its own.
class Cmd_maker final : public Cmd::Command {
public:
  struct Row {
    const char* name;
    const char* description;
    void (*exec_fn)(Cmd& cmd, const Strs& words);
    Strs (*complete_fn)(const Strs& words) = nullptr;
  };

  Cmd_maker(Cmd& owner, const Row& row) : Command(owner, row.name, row.description), m_row(row) {}

  /// A row without a function does nothing.
  void exec(const Strs& words) override {
    if (m_row.exec_fn)
      m_row.exec_fn(m_cmd, words);
  }
  Strs complete(const Strs& words) const override { return m_row.complete_fn ? m_row.complete_fn(words) : Strs{}; }

private:
  Row m_row;
};

/// Registers a command for each row.
inline void add_commands(Cmd& cmd, std::span<const Cmd_maker::Row> rows) {
  for (const Cmd_maker::Row& row : rows)
    cmd.add(std::make_unique<Cmd_maker>(cmd, row));
}
