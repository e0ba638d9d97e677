/*
 * Loads a randomly picked image from the resources, decodes it and hands it to GLFW as the
 * window's icon. Each failure on the way becomes an exception, which ends in the log so that
 * start-up goes on.
 */
#include "host/glfw3/window-icon.hpp"

#include <GLFW/glfw3.h>
#include <stb_image.h>

#include "core/resources.hpp"
#include "host/glfw3/glfw-library.hpp"
#include "util/error.hpp"
#include "util/log.hpp"
#include "util/random.hpp"

namespace {

constexpr std::array icon_names{"Alles.png", "boo.png", "pattern 1.png", "pattern 2.png", "pattern 3.png"};

void set_icon(GLFWwindow* window, const File& file) {
  GLFWimage icon{};
  int channels = 0;
  // Owns the decoded pixels, so they are freed on a throw too. GLFW copies them before its call
  // returns.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(file.data.data(), static_cast<int>(file.data.size()), &icon.width, &icon.height, &channels,
                            STBI_rgb_alpha),
      &stbi_image_free);
  // The decoder reports the channels of the file itself, not the four it was asked to deliver, so
  // an RGB image is refused with 3.
  kvt::require(pixels && channels == STBI_rgb_alpha, "цветовых каналов в изображении {}, а нужно 4", channels);
  icon.pixels = pixels.get();
  glfwSetWindowIcon(window, 1, &icon);
  if (const auto error = take_glfw_error())
    throw kvt::Error(*error);
}

} // namespace

void init_icon(GLFWwindow* window) {
  try {
    set_icon(window, load_res(Str("graphic/images/icons/128x128/") + icon_names[rand_fast(icon_names.size() - 1)]));
  } catch (const kvt::Error& error) {
    log_error("не удалось установить иконку для окна: {}", error.what());
  } catch (...) {
    log_error("не удалось установить иконку для окна. Неизвестная ошибка");
  }
}
