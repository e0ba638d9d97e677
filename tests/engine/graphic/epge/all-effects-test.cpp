// What holds for all post-effects: their file format, their texts, and that no stored value harms them.

#include <gtest/gtest.h>

#include "core/locale.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "support/effects.hpp"
#include "support/engine.hpp"
#include "util/json-util.hpp"
#include "util/scope-exit.hpp"

namespace {

/// The stored parameters of each effect in their order, with the defaults.
const std::map<Str, Str> file_format{
    {"3D display", "depth=0.988 Bg_shading=0.74 mode=0 blend_mode=2"},
    {"color_rotation", "mode=0 speed=23"},
    {"crazy blur", "fragments=3 power=0.021 side=2 mode=0"},
    {"epilepsy", "mode=2"},
    {"fading", "power=0.8 mode=1"},
    {"fast_dither", "mode=1"},
    {"fast_hblur", "power=2 mode=1"},
    {"flashes", "type=0 radius=16 chance=0.1 threadid=0.75 halo=disabled"},
    {"glow", "size=7 lightness=1.5"},
    {"interlacer", "lines=0 column=1"},
    {"inversion", "with_glitchez=disabled"},
    {"mirror", "vertical=enabled horizontal=disabled rotate=disabled"},
    {"noise", "type=1 power=0.08 chance=0.7"},
    {"pixelate", "mode=1"},
    {"pixels per frame", "pixels_per_frame=108032"},
    {"resize", "mode=1 width=512 height=384 center=enabled black_bg=enabled"},
    {"scanline", "intense=0.25 shading=enabled line_type=0"},
    {"shaker", "offset=2 blend_mode=0"},
    {"shuffler", "seed=97997 block_size=55 blocks_rotation=disabled blocks_shuffling=enabled randomize_blocks=enabled "
                 "randomization_speed=0.12 randomization_style=2 unsafe=enabled"},
    {"stretch", "shift=2 mode=0 random=disabled"},
};

Str stored_form(epge::Base& effect) {
  Str text;
  for (const auto& param : effect.params())
    text += (text.empty() ? "" : " ") + param->name + "=" + param->get_value();
  return text;
}

class All_effects : public testing::Test {
protected:
  void SetUp() override {
    test::init_engine();
    load_locale(kvt::default_locale_path);
  }
};

/// The limits of a parameter, every small mode, and what only an edited file holds.
Strs trying_values(const epge::Param& param) {
  Strs values{param.get_min(), param.get_max()};
  if (!param.get_step().empty())
    values.insert(values.end(), {"0", "1", "2", "3", "4", "5", "-1", "1e-300", "16384", "2147483647", "-2147483648",
                                 "1e308", "-1e308"});
  return values;
}

/// One effect meets all the sizes, so what it keeps between frames must follow them too.
void draw_on_odd_canvases(epge::Base& effect) {
  for (const auto& [width, height] : {std::pair{37, 9}, {1, 1}, {5, 7}, {6, 6}, {1, 8}, {67, 2}}) {
    Image canvas = test::random_image(width, height);
    effect.update(1.0 / 60);
    effect.draw(canvas);
    ASSERT_EQ(canvas.width(), width);
    ASSERT_EQ(canvas.height(), height);
  }
}

} // namespace

TEST_F(All_effects, NamesOrderAndDefaultsAreTheFileFormat) {
  for (const auto& [key, stored] : file_format)
    EXPECT_EQ(stored_form(*test::make_effect(key)), stored) << key;
}

TEST_F(All_effects, EveryTextIsThereInBothLanguages) {
  const auto is_text = [](const utf32& text) { return !text.empty() && !text.starts_with(U"_ERR_"); };
  for (const Str& locale : {kvt::default_locale_path, Str("locales/EN.json")}) {
    load_locale(locale);
    for (const auto& entry : file_format) {
      const auto effect = test::make_effect(entry.first);
      EXPECT_TRUE(is_text(effect->title()) && is_text(effect->desc())) << locale << ' ' << entry.first;
      for (const auto& param : effect->params())
        EXPECT_TRUE(is_text(param->title) && is_text(param->desc))
            << locale << ' ' << entry.first << ' ' << param->name;
    }
  }
}

TEST_F(All_effects, AChainOfAllSurvivesSavingAndLoading) {
  const Scope_exit empty_chain([] { graphic::epges.clear(); }, [] { graphic::epges.clear(); });
  Strs before;
  for (const auto& entry : file_format) {
    epge::Base& effect = *graphic::epges.emplace_back(test::make_effect(entry.first));
    for (const auto& param : effect.params())
      param->default_action();
    before.push_back(effect.name() + stored_form(effect));
  }
  json block;
  save_epges(block);
  load_epges(json::parse(block.dump()));
  apply_epges(*graphic::canvas, 1.0 / 60);

  Strs after;
  for (const auto& effect : graphic::epges)
    after.push_back(effect->name() + stored_form(*effect));
  EXPECT_EQ(after, before);
}

// Most telling under the sanitizers.
TEST_F(All_effects, NoStoredValueHarmsADrawOrIsChangedByIt) {
  for (const auto& entry : file_format)
    for (std::size_t tried = 0; tried < test::make_effect(entry.first)->params().size(); ++tried)
      for (const bool others_at_max : {false, true}) {
        const auto effect = test::make_effect(entry.first);
        const epge::Params params = effect->params();
        for (const auto& param : params)
          param->set_value(others_at_max ? param->get_max() : param->get_value());
        for (const Str& value : trying_values(*params[tried])) {
          params[tried]->set_value(value);
          const Str stored = stored_form(*effect);
          draw_on_odd_canvases(*effect);
          EXPECT_EQ(stored_form(*effect), stored == "lines=0 column=0" ? "lines=0 column=1" : stored) << entry.first;
        }
      }
}
