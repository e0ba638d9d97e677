/*
 * Builds the full text of an error when it is constructed, so that `what` only hands out a stored
 * string.
 */
#include "util/error.hpp"

namespace kvt {

Error::Error(Str message, Source_place place)
    : Error(std::move(message), fmt::format("{}:{}", place.file, place.line)) {}

// `m_message` is declared first and so is set first; the text is formatted from it because the
// parameter has been moved from.
Error::Error(Str message, const Str& location)
    : m_message(std::move(message)), m_what_text(fmt::format("in {}: {}", location, m_message)) {}

void throw_formatted(Source_place place, fmt::string_view format, fmt::format_args args) {
  throw Error(fmt::vformat(format, args), place);
}

} // namespace kvt
