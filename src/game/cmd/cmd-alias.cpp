/*
 * Lets the user give a short name to a whole command line. The alias command adds a new command to
 * the same console, and running that one hands the stored line back to the console, so the line is
 * interpreted at each use and not when the alias is made.
 */
#include "game/cmd/cmd.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/words.hpp"
#include "util/error.hpp"

namespace {

/// Runs its line, whatever words follow its own name.
class Alias_helper final : public Cmd::Command {
public:
  Alias_helper(Cmd& owner, const Str& name, const Str& line)
      : Command(owner, name, fmt::format("alias for \"{}\"", line)), m_command_line(line) {}

  void exec(const Strs&) override { m_cmd.exec(m_command_line); }

private:
  Str m_command_line;
};

class Cmd_alias final : public Cmd::Command {
public:
  explicit Cmd_alias(Cmd& owner)
      : Command(owner, "alias", "alias <name> <command> <args...> set short name for command + parameters") {}

  void exec(const Strs& words) override {
    kvt::require(words.size() > 2, "need more parameters for alias command");
    // For `alias q fps 60`, the name is `q` and the words from index 2 on form the line `fps 60`.
    m_cmd.add(std::make_unique<Alias_helper>(m_cmd, words[1], join_words(words, 2)));
  }

  Strs complete(const Strs& words) const override {
    // The new name is free for the user to choose, so proposals start only with the word after it.
    return words.size() < 2 ? Strs{} : propose(words[0] + ' ' + words[1], m_cmd.get_names(), words, 2);
  }
};

} // namespace

void cmd_alias_init(Cmd& cmd) {
  cmd.add(std::make_unique<Cmd_alias>(cmd));
}
