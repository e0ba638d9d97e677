/*
 * Covers a blurred picture with 500 red comments, each placed from its index and the frame number
 * alone, so no positions are kept between draws. The slow work is held in function statics: the
 * texts are rendered into trimmed sprites on the first draw, and the picture is blurred again only
 * when the kept copy does not match the canvas size. Each draw copies the picture first, then
 * stamps the comments over it.
 */
#include "game/bgp/legacy/wall-of-text.hpp"

#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/util/copy.hpp"
#include "engine/graphic/util/insert.hpp"
#include "game/bgp/legacy/layers.hpp"
#include "game/util/backdrop.hpp"

namespace {

constexpr const char* picture_path = "graphic/images/loading screens/wall_of_text.png";

// clang-format off
constexpr Text_view comments[] = {
    U"\u200B\u200Bкаеф",
    U"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    U"VVVVVVVVVVVVVVVVVVVVVVVVVVVVV",
    U"-------------------!!",
    U"~~~~~~~~~~~~~!!!",
    U"(^_^)",
    U"(゜▼゜＊）ウヒヒヒ",
    U"(゜∇ ゜)ブヒャヒャヒャヒャ",
    U"( ͡° ͜ʖ ͡°)",
    U"( ͡°( ͡° ͜ʖ( ͡° ͜ʖ ͡°)ʖ ͡°) ͡°)",
    U"(づ｡◕‿‿◕｡)づ",
    U"♥",
    U"♥ ♥ ♥",
    U"♥♥♥♥ ♥ ♥♥♥♥♥ ♥ ♥♥♥♥♥ ♥ ♥♥♥♥♥ ♥ ♥",
    U"(´・ω・)っ由",
    U"| (• ◡•)|",
    U"(͠≖ ͜ʖ͠≖)",
    U"ヽ(｀Д´)ﾉ",
    U"ԅ(≖‿≖ԅ)",
    U"⊂(◉‿◉)つ",
    U"ｷﾀ━━(ﾟ∀ﾟ)━━ｯ!!",
    U"WALL OF TEXT",
    U"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
    U"A A A A A A A A A A A A A A A A A A A A",
    U"KVT",
    U"K.V.T",
    U"UwU",
    U"OwO",
    U"Bruh...",
    U"Запасной выход",
    U"KKKKKKKKKKKVVVVVVVVVVVVVVVTTTTTTTTTTT!!!!!!!",
    U"Чё за грузовик на фоне?",
    U"Когда релиз?",
    U"Что значит K.V.T???",
    U"Uhhh...",
    U"SUS",
    U"LEL",
    U"KEK",
    U"LOL",
    U"lololololololololol",
    U"lolololololololololololololololololololololol",
    U"get rekt",
    U"Ke ke kek eke",
    U"Ke ke ke",
    U"ㅋㅋㅋ",
    U"ㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋㅋ",
    U"哈哈哈",
    U"哈哈哈哈哈哈哈哈哈哈哈哈哈哈哈",
    U"けけけ",
    U"けけけけけけけけけけけけけけけ",
    U")",
    U")))",
    U")))))))))))))))))))))))))))))))))))))))))))))",
    U"###############################",
    U"@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@@",
    U"███",
    U"░░░░",
    (U"╔═════════════════════╗\n"
    U"║   З а п а с н о й   ║\n"
    U"║      в ы х о д      ║\n"
    U"╚═════════════════════╝"),
    U"лол",
    U"sample text",
    U"здесь могла быть ваша реклама",
    U"*105#",
    U"ещё разок",
    U"pew pew",
};
// clang-format on

/// A comment that is drawn once, to be stamped many times on every frame.
struct Stamp {
  Sprite sprite;
  Vec offset; ///< from where the text would be drawn
};

Stamp make_stamp(Text_view text) {
  // Glyphs may reach out of the text's box.
  const int margin = graphic::font->height();
  const Image letters = text_picture(text, *graphic::font, margin);
  Sprite sprite(letters, Image(letters.width(), letters.height()));
  bgp::redden(sprite.image);
  // Black becomes transparent, so only the glyphs cover what lies beneath, not the whole box of
  // the text.
  for (int i = 0; i < sprite.image.size(); ++i)
    sprite.mask[i] = is_black(sprite.image[i]) ? mask_transparent : mask_opaque;

  // The picture begins one margin left of and above the text, so the stamp is shifted by as much.
  // Braced initialisers run from left to right, so `offset` is copied after trim_sprite has had
  // it.
  Vec offset(-margin, -margin);
  return {trim_sprite(sprite, offset), offset};
}

const std::vector<Stamp>& stamps() {
  // Made on the first call, because make_stamp reads through graphic::font, which must be set by
  // then.
  static const auto all = [] {
    std::vector<Stamp> made;
    for (const Text_view text : comments)
      made.push_back(make_stamp(text));
    return made;
  }();
  return all;
}

/// Where comment number `index` stands. It laps the canvas until it has used up its head start, then stays away.
Veci place_comment(int index, int frame, int canvas_height) {
  constexpr real lap = 1500;
  constexpr real left_of_canvas = 500;
  constexpr int pace_count = 7;
  const int head_start = (341234 + index * 545234) % 124245;
  // The product fits a 32-bit int up to index 520, which limits how far the number of comments can
  // grow.
  const int y = (-3789013 + index * 4123460) % 643235 % canvas_height;
  const int pace = index == 0 ? pace_count - 1 : (5650358 + (index - 1) * 1526235) % 436235 % pace_count;
  // Number 0 has a head start of 92744 and moves 6.5 pixels a frame; 92744 modulo 1500 is 1244, so
  // its first x is 744. std::fmod keeps the sign of its first argument, so after about 14268
  // frames x stays between -2000 and -500.
  return {std::fmod(real(head_start) - (real(pace) + 0.5f) * real(frame), lap) - left_of_canvas, y};
}

void draw_blurred_picture(Image& dst) {
  static Image cheaply_blurred;
  static Image finely_blurred;
  // One copy for each blur quality, so switching back and forth at the same size does not blur
  // again.
  Image& blurred = backdrop_blur_is_cheap() ? cheaply_blurred : finely_blurred;
  if (blurred.width() != dst.width() || blurred.height() != dst.height()) {
    blurred.init(dst.width(), dst.height(), pal8::black);
    bgp::draw_picture(blurred, picture_path);
    blur_backdrop(blurred);
  }
  fast_copy(dst, blurred);
}

} // namespace

void bgp_wall_of_text(Image& dst, int frame) {
  constexpr int comment_count = 500;
  draw_blurred_picture(dst);
  for (int index = 0; index < comment_count; ++index) {
    const Stamp& stamp = stamps()[index % std::size(comments)];
    insert(dst, stamp.sprite, stamp.offset + place_comment(index, frame, dst.height()));
  }
}
