/*
 * Keeps a fixed table of titles and hands it out as a read-only view. Nothing is copied or
 * allocated, and which title is taken is left to the caller.
 */
#include "host/window-titles.hpp"

#include <array>

namespace {

// The array's length is deduced from the list, so a title is added or removed by editing its line
// alone. A string_view counts bytes, not letters: in UTF-8 the five characters of the first
// Cyrillic title take eight bytes.
constexpr auto titles = std::to_array<std::string_view>({
    "K.V.T",
    "KVT",
    "k.v.t",
    "K . V . T",
    "[K.V.T]",
    "<K.V.T>",
    "K/V/T",
    "K-V-T",
    "T.V.K",
    "К.В.Т",
    "Ка-Вэ-Тэ",
    "Kay Vee Tee",
    "Kilo Victor Tango",
    "-.- ...- -",
    "4B 56 54",
    "K.V.T.",
    "K.V.T?",
    "K.V.T!",
    "K.V.Teeeee",
    "K.V.T: Keep Very Tiny",
    "K.V.T: Kinetic Void Tourism",
    "K.V.T: Known Vector, Terminal",
    "K.V.T: Knights of the Vacant Throne",
    "K.V.T: Keyboard Versus Thumbs",
    "K.V.T: Kindly Vacate the Trajectory",
    "K.V.T: Kettle, Vacuum, Tea",
    "K.V.T: Kilometres of Velvet Twilight",
    "K.V.T: Keen, Valiant, Toast",
    "K.V.T: Karma Visits Twice",
    "K.V.T: Keep Volleys Thick",
    "K.V.T: Kites in a Violent Tide",
    "К.В.Т: Космос Вас Терпит",
    "К.В.Т: Курс В Темноту",
    "К.В.Т: Красное В Тумане",
    "К.В.Т: Кто Выключил Тягу?",
    "К.В.Т: Корабль Весьма Тонок",
    "К.В.Т: Кругом Вакуум, Товарищ",
    "К.В.Т: Когда Вокруг Тихо",
    "К.В.Т: Киловатт",
    "К.В.Т: Крутись, Виляй, Терпи",
    "K.V.T - now in grey and red",
    "K.V.T - 256 colours, most of them grey",
    "K.V.T - every pixel placed by the processor",
    "K.V.T - the red ones hurt",
    "K.V.T - it is looking at you",
    "K.V.T - mind the gap",
    "K.V.T - one more try",
    "K.V.T - smaller than it looks",
    "K.V.T - no air, no refunds",
    "K.V.T - two dots, three letters",
    "K.V.T - the third dot was shot down",
    "K.V.T - blink later",
    "K.V.T - up is that way",
    "K.V.T - this title was dodged",
    "K.V.T (not a spreadsheet)",
});

} // namespace

// The span stays valid for the whole run, since the array and its literals have static storage.
std::span<const std::string_view> window_titles() {
  return titles;
}
