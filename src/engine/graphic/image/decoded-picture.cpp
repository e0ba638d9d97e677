/*
 * Decodes picture bytes with stb_image and frees the result the way stb asks.
 */
#include "engine/graphic/image/decoded-picture.hpp"

#include <stb/stb_image.h>

#include "util/math.hpp"

// The sizes are declared before m_data, so their zero initialisers run before the decoder writes
// them.
Decoded_picture::Decoded_picture(std::span<const std::uint8_t> bytes, int channels)
    : m_channels(channels), m_data(stbi_load_from_memory(bytes.data(), saturate_cast<int>(bytes.size()), &m_width,
                                                         &m_height, nullptr, channels),
                                   stbi_image_free) {}
