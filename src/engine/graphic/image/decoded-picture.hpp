#pragma once
#include <cstdint>
#include <memory>
#include <span>

/// The 8-bit channels of a picture file, tightly packed row by row. False if it could not be decoded.
class Decoded_picture {
public:
  static constexpr int rgb = 3;
  static constexpr int rgba = 4;

  /// @param channels `rgb` or `rgba`, whatever the file holds
  Decoded_picture(std::span<const std::uint8_t> bytes, int channels);

  explicit operator bool() const { return m_data != nullptr; }
  int width() const { return m_width; }
  int height() const { return m_height; }

  /// The channels of the pixel with this row-major index.
  const std::uint8_t* operator[](std::size_t index) const { return m_data.get() + index * m_channels; }

private:
  int m_width = 0;
  int m_height = 0;
  int m_channels;
  std::unique_ptr<std::uint8_t, void (*)(void*)> m_data;
};
