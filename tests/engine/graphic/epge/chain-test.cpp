#include <climits>

#include "core/locale.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "engine/graphic/epge/epge-registry.hpp"
#include "support/expect.hpp"
#include "util/json-util.hpp"

namespace {

struct Sample : epge::Base {
  Str name() const override { return "sample"; }
  utf32 title() const override { return {}; }
  utf32 desc() const override { return {}; }
  void draw(Image&) override {}

  epge::Params params() override {
    return {std::make_shared<epge::Param_int>("mode", U"", U"", mode, epge::Param_int::Range{0, 6, 1, 2}),
            std::make_shared<epge::Param_double>("speed", U"", U"", speed, epge::Param_double::Range{0.1, 9, 0.1, 1}),
            std::make_shared<epge::Param_bool>("on", U"", U"", on)};
  }

  int mode = 3;
  double speed = 1;
  bool on = false;
};

void load_block(const char* text) {
  get_epge_makers()["sample"] = [] { return std::make_unique<Sample>(); };
  load_epges(json::parse(text));
}

} // namespace

TEST(Epge_params, StoredValuesAreClampedOnlyByStepping) {
  Sample effect;
  const auto params = effect.params();
  params[0]->set_value("99999999999");
  EXPECT_EQ(effect.mode, INT_MAX);
  params[0]->fast_plus();
  EXPECT_EQ(effect.mode, 6);
  effect.mode = INT_MIN;
  params[0]->minus();
  EXPECT_EQ(effect.mode, 0);
  params[0]->set_min("10");
  params[0]->default_action();
  EXPECT_EQ(effect.mode, 6);
}

TEST(Epge_params, TextsReadBackExactly) {
  Sample effect;
  const auto params = effect.params();
  for (const char* text : {"23", "0.1", "1e-04", "10000", "1e+05", "-2.2250738585072014e-308"}) {
    params[1]->set_value(text);
    EXPECT_EQ(params[1]->get_value(), text);
  }
  for (const auto& [text, value] : {std::pair{"YES", true}, {" on", false}, {"+", true}, {"disabled", false}}) {
    params[2]->set_value(text);
    EXPECT_EQ(effect.on, value) << text;
  }
}

TEST(Epge_chain, LoadsInNumberOrderAndSkipsWhatItCannotUse) {
  const Str log = log_of([] {
    load_block(R"({"epge_count": 2147483647, "EPGE_1": {"name": "Sample"}, "EPGE_03": {"name": "sample"},
      "EPGE_10": {"name": "sample", "param_count": 2000000000,
                  "PARAM_0": {"title_id": "speed", "value": "5"}, "PARAM_1": {"title_id": "speed", "value": "70"}},
      "EPGE_9": {"name": "sample", "PARAM_0": {"title_id": "mode", "value": "5"}}})");
  });
  EXPECT_TRUE(has_text(log, "не удалось загрузить EPGE эффект \"Sample\""));
  EXPECT_TRUE(has_text(log, "Несовпадение параметра \"mode\" эффекта \"sample\""));

  json block;
  save_epges(block);
  EXPECT_EQ(block["epge_count"], 2);
  EXPECT_EQ(block["EPGE_0"]["PARAM_0"], (json{{"title_id", "mode"}, {"value", "3"}}));
  EXPECT_EQ(block["EPGE_1"]["PARAM_1"], (json{{"title_id", "speed"}, {"value", "70"}}));
}

TEST(Epge_chain, AParameterBeyondTheListIsAnError) {
  EXPECT_THROW(load_block(R"({"epge_count": 1, "EPGE_0": {"name": "sample", "param_count": 9, "PARAM_3": {"a": 1}}})"),
               std::out_of_range);
  EXPECT_EQ(graphic::epges.size(), 1U);
  EXPECT_FALSE(locale_silent);
}

TEST(Epge_chain, ASaveReplacesWhatStoodBeyondTheCounts) {
  // The reader ignores empty members and those beyond the counts, whatever they hold: a longer list is written over
  // them.
  const char* text = R"({"epge_count": 2, "EPGE_0": {"name": "sample", "other": 1, "PARAM_0": 7, "PARAM_2": [true]},
    "EPGE_1": [], "EPGE_2": "x"})";
  load_block(text);
  ASSERT_EQ(graphic::epges.size(), 1U);
  graphic::epges.push_back(std::make_unique<Sample>());
  graphic::epges.push_back(std::make_unique<Sample>());
  json block = json::parse(text);
  save_epges(block);
  EXPECT_EQ(block["epge_count"], 3);
  for (const char* effect : {"EPGE_0", "EPGE_1", "EPGE_2"}) {
    EXPECT_EQ(block[effect]["name"], "sample") << effect;
    EXPECT_EQ(block[effect]["PARAM_0"], (json{{"title_id", "mode"}, {"value", "3"}})) << effect;
    EXPECT_EQ(block[effect]["PARAM_2"], (json{{"title_id", "on"}, {"value", "disabled"}})) << effect;
  }
  EXPECT_EQ(block["EPGE_0"]["other"], 1);
}
