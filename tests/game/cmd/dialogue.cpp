/*
 * Runs console lines and reads their outcome from the shared message list, which is cleared before
 * each line and after its answers are taken, so that no message carries over into the next
 * exchange.
 */
#include "dialogue.hpp"

#include <filesystem>

#include "core/paths.hpp"
#include "game/util/message-mgr.hpp"
#include "support/paths.hpp"
#include "util/unicode.hpp"

namespace {

Str shortened(const Str& message) {
  if (message.starts_with("undefined error while execute command \""))
    return "!!";
  // The search starts behind the quoted line, so a ": " inside the command cannot match. For
  // "error x" the text from "in " on is "in : x ", and what is kept gives "! x ".
  if (message.starts_with("error while execute command \""))
    return '!' + message.substr(message.find(": ", message.find("\":\nin ")) + 1);
  return message;
}

} // namespace

Str take_answers() {
  Str answers;
  for (const Message& message : kvt::message_mgr->messages())
    answers += (answers.empty() ? "" : " | ") + shortened(utf32_to_8(message.text));
  kvt::message_mgr->clear();
  return answers;
}

Str ask(const Str& line) {
  kvt::message_mgr->clear();
  g_cmd.exec(line);
  return take_answers();
}

void expect_dialogue(std::initializer_list<Exchange> exchanges) {
  for (const Exchange& exchange : exchanges)
    EXPECT_EQ(ask(exchange.line), exchange.answers) << "> " << exchange.line;
}

void install_archive() {
  std::filesystem::copy(build_dir() + "resources.zip", kvt::cur_dir + kvt::archive_file_name);
}
