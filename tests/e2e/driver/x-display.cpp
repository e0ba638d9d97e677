/*
 * Runs a private Xvfb whose frame buffer is a file mapped into this process, so pixels are read
 * and painted without any X request. The constructor waits for the display number before it maps
 * the screen, and xdotool and xclip then reach the server through the variable made from that
 * number.
 */
#include "e2e/driver/x-display.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "e2e/driver/wait.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"

namespace {

// Drops the top byte, which holds no colour at a depth of 24 bits, so that black compares as 0.
constexpr std::uint32_t rgb_mask = 0xFFFFFF;
constexpr std::uint32_t mark = 0x01FE03;

/// The server picks a free display, and prints its number once it accepts clients.
Strs server_command(const Str& dir, Auto_repeat repeat) {
  // The word after the script becomes $0, so the folder needs no quoting inside it. Through exec
  // the server takes over the shell's process, and a signal sent to that process reaches Xvfb
  // itself.
  return {"sh", "-c",
          fmt::format("exec Xvfb -displayfd 3 -screen 0 {}x{}x24 -fbdir \"$0\" -noreset -nocursor {} 3>\"$0/number\"",
                      X_display::width, X_display::height, repeat == Auto_repeat::on ? "r" : "-r"),
          dir};
}

} // namespace

X_display::X_display(Auto_repeat repeat)
    : m_server(server_command(m_dir.path(), repeat), {}, m_dir.path() + "server.txt") {
  const Str number_file = m_dir.path() + "number";
  Str number;
  wait_until("Xvfb", [&] {
    if (!m_server.is_running())
      kvt::fail("Xvfb failed: {}", read_text(m_dir.path() + "server.txt"));
    // The shell creates the file before Xvfb writes to it, and only the newline shows that the
    // number is complete.
    return path_exists(number_file) && (number = read_text(number_file)).ends_with('\n');
  });
  number.pop_back();
  m_variable = "DISPLAY=:" + number;
  map_screen();
}

X_display::~X_display() {
  munmap(m_mapping.data(), m_mapping.size());
}

void X_display::map_screen() {
  const int file = open((m_dir.path() + "Xvfb_screen0").c_str(), O_RDWR);
  const auto size = static_cast<std::size_t>(lseek(file, 0, SEEK_END));
  void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
  close(file);
  kvt::require(memory != MAP_FAILED, "cannot map the screen of Xvfb");
  m_mapping = {static_cast<std::uint8_t*>(memory), size};
  // The pixels follow a header and end the file.
  m_screen = reinterpret_cast<std::uint32_t*>(m_mapping.last(sizeof(std::uint32_t) * width * height).data());
}

Str X_display::xdotool(Strs args) const {
  const Str output = m_dir.path() + "xdotool.txt";
  args.insert(args.begin(), "xdotool");
  const int status = Process(args, {m_variable}, output).wait();
  kvt::require(status == 0, "xdotool {} failed: {}", args.at(1), read_text(output));
  return read_text(output);
}

void X_display::set_clipboard(Str_view bytes) {
  const Str source = m_dir.path() + "clipboard";
  const Str echo = m_dir.path() + "echo";
  write_text(source, bytes);
  // xclip has to keep running, as an X selection is served by its owner. A second call ends the
  // earlier owner first.
  m_clipboard_owner.emplace(Strs{"xclip", "-quiet", "-selection", "clipboard", source}, Strs{m_variable}, "/dev/null");
  // The new owner takes over at some later moment, so the text is read back until it matches; a
  // paste sent sooner could get the old text.
  wait_until("the clipboard", [&] {
    Process({"xclip", "-out", "-selection", "clipboard"}, {m_variable}, echo).wait();
    return read_text(echo) == bytes;
  });
}

Picture X_display::grab(int w, int h) const {
  Picture picture{w, h, {}};
  // Rows are a full screen width apart, however narrow the piece.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      picture.pixels.push_back(m_screen[y * width + x] & rgb_mask);
  return picture;
}

void X_display::set_mark() {
  *m_screen = mark;
}

bool X_display::has_mark() const {
  return *m_screen == mark;
}
