#pragma once
#include <span>

#include "e2e/driver/picture.hpp"
#include "e2e/driver/process.hpp"
#include "support/paths.hpp"

/// Whether a held key repeats. Typed text needs it off, as a busy machine may hold any key for long.
enum class Auto_repeat { off, on };

/// An Xvfb server of the test's own, without a window manager. Its screen is mapped into memory.
class X_display {
public:
  static constexpr int width = 1280;
  static constexpr int height = 800;

  explicit X_display(Auto_repeat repeat);
  ~X_display();
  X_display(const X_display&) = delete;
  X_display& operator=(const X_display&) = delete;

  /// "DISPLAY=:n".
  const Str& variable() const { return m_variable; }

  /// Runs xdotool to its end and gives its output. Throws `kvt::Error` when it fails.
  Str xdotool(Strs args) const;

  /// Offers these bytes as the clipboard's text from now on.
  void set_clipboard(Str_view bytes);

  /// The top left corner of the screen.
  Picture grab(int w = width, int h = height) const;

  /// Paints the screen's first pixel in an unlikely colour, which stays until a window draws over it.
  void set_mark();
  bool has_mark() const;

private:
  void map_screen();

  Temp_dir m_dir;
  Process m_server;
  Str m_variable;
  std::span<std::uint8_t> m_mapping;
  volatile std::uint32_t* m_screen = nullptr;
  std::optional<Process> m_clipboard_owner;
};
