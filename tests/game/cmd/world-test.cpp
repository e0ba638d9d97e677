// The commands that act on a running game.
#include "dialogue.hpp"
#include "game/entity/collider/collider-grid.hpp"
#include "game/entity/entity-mgr.hpp"
#include "support/expect.hpp"
#include "support/game/running-game.hpp"

namespace {

/// The ship has the uid 1 and stands at (256, 192); a bullet has the uid 2 and stands at (156, 92).
class World_commands : public testing::Test {
protected:
  // A new entity joins the list only at a step, and `find` needs it there. The bullet may move
  // during that step, so its place is set again afterwards.
  World_commands() {
    ask("spawn bullet.hunter 156 92");
    game.step();
    bullet().m_phys.pos = {156, 92};
  }

  // Looks the bullet up on each call instead of keeping a pointer. It may be called only while the
  // entity with uid 2 exists and is collidable, as neither result is checked.
  static Collidable& bullet() { return *kvt::entity_mgr->find(2)->as_collidable(); }

  Running_game game{Running_game::Start::arena};
};

TEST_F(World_commands, SetMotionAndValues) {
  EXPECT_EQ(ask("direct 2 1"), R"(объект "bullet.hunter" направлен на объект "player.boo.dark")");
  // The ship is 100 further on both axes, hence 45 degrees.
  EXPECT_NEAR(bullet().m_phys.deg, 45, 0.001);
  expect_dialogue({
      {"deg U -90", R"(объекту "bullet.hunter" назначен угол -90.00 градусов)"},
      {"speed 2 -1.5", R"(объекту "bullet.hunter" назначена скорость -90.00)"},
      {"force u -3", R"(объекту "bullet.hunter" назначено сопротивление -3.00)"},
      {"tp u r 7.5", "объект bullet.hunter перемещён на новое место {0.00, 7.50}"},
      {"hp u 5000000000", R"(объекту "bullet.hunter" назначено 5000000000 HP)"},
      {"dmg u -2", R"(объекту "bullet.hunter" назначено -2 DMG)"},
      {"hp u", R"(у объекта "bullet.hunter" HP = 5000000000)"},
      {"tp u 1 -1e99", "! число слишком велико"},
      {"speed 2 1e20", "! число слишком велико"},
      {"speed u 1", "! не удалось найти объект с UID = 0"},
      {"direct 2 9", "! не удалось найти объект с UID = 9"},
      {"deg 9", "! объект uid=9 не найден"},
      {"force u", "! недостаточно параметров"},
  });
  const Phys& phys = bullet().m_phys;
  // A negative speed is stored as a positive one with the heading reversed: -1.5 is reported as
  // -90, and the angle goes from -90 to -90 + 180 = 90. The negative resistance is stored as 0
  // although the answer repeats -3. The refused lines with huge numbers have changed nothing.
  EXPECT_EQ(std::tuple(phys.deg, phys.speed, phys.decel, phys.pos.y), std::tuple(90.f, 90.f, 0.f, 7.5f));
  EXPECT_EQ(bullet().m_dmg, -2);
}

TEST_F(World_commands, SpawnCopyKillAndClear) {
  ask("deg u 30");
  ask("flag u no_sound 1");
  expect_dialogue({
      {"copy u 10 20", "объект bullet.hunter скопирован на координаты {10.00, 20.00} UID=3"},
      {"lives", "активных объектов: 2"},
  });
  // The copy joins the list only here, which is why `lives` above still says 2.
  game.step();
  const Entity& copy = *kvt::entity_mgr->find(3);
  // A copy takes over the flags and the angle, and has the original as its master.
  EXPECT_TRUE(copy.m_status.no_sound && copy.m_phys.deg == 30 && copy.m_master.get() == &bullet());
  // A killed entity stays until the next step, so a second `kill` still finds it, while `tp` no
  // longer does.
  expect_dialogue({
      {"kill u", R"(killed entity "bullet.hunter" uid: 2)"},
      {"kill 2", R"(killed entity "bullet.hunter" uid: 2)"},
      {"tp 2", "! объект uid=2 не найден"},
      {"kill 9", "! не удалось убить объект с UID = 9"},
      {"flag 3 collided 1", R"(флаг collided объекта "bullet.hunter" = 1)"},
      {"collided", "столкновений 1"},
  });
  // No step has passed since the kill, yet uid 2 is no longer proposed.
  EXPECT_EQ(g_cmd.complete("kill"), (Strs{"kill 1", "kill 3"}));

  // The living copy keeps its old type, but its name now stands for an explosion, so copying it
  // again must be refused.
  game.redefine(R"({"bullet.hunter": {"type": "explosion", "names": ["particle.hit"]}})");
  expect_dialogue({
      {"copy 3", R"(! не удалось получить управляющий объект для "bullet.hunter")"},
      {"collider grid", R"(selected "grid" collision resolver)"},
      {"collider GRID", "!!"},
      {"clear_entities", "all entities erased"},
  });
  // The refused `GRID` has left the earlier choice in place: collider names are case-sensitive,
  // unlike level names.
  EXPECT_TRUE(dynamic_cast<Collider_grid*>(kvt::entity_mgr->collider()));
  const Str answer = ask("spawn enemy.tutorial R 40");
  // The x given as `R` is not known beforehand, so only its not being 0.00 is checked. The uid
  // starts from 1 again after `clear_entities`.
  EXPECT_TRUE(answer.ends_with(", 40.00} uid: 1") && !has_text(answer, "{0.00")) << answer;
}

TEST_F(World_commands, LivesCountsWhatTheBoundOfTheWorldCounts) {
  // No step comes between the lines, as when they are typed into the console, which holds the game still.
  EXPECT_TRUE(ask("rep 6000 spawn enemy.cosmic 20 20").ends_with("! живых объектов уже 5000: больше создать нельзя"));
  // The two of the fixture, as the new join the list at the step.
  EXPECT_EQ(ask("lives"), "активных объектов: 2, мест занято: 5000 из 5000");
  // Beside the ship and the bullet, 4998 of the 6000 found room, and they join the list now.
  game.step();
  EXPECT_EQ(ask("lives"), "активных объектов: 5000, мест занято: 5000 из 5000");
  // A killed entity keeps its room until the next step.
  ask("kill 2");
  EXPECT_EQ(ask("lives"), "активных объектов: 4999, мест занято: 5000 из 5000");
}

TEST_F(World_commands, FlagsAreListedAndCannotForgeHitPoints) {
  // Replaces the whole status, so that `flags` lists these three and the one set below. The value
  // `00` switches a flag on: it is not read as a number. With `collidable` off, `dmg` is refused
  // even for a bullet.
  bullet().m_status = {.live = true, .ignore_bullet = true, .out_of_screen = true};
  expect_dialogue({
      {"flag u ignore_master 00", R"(флаг ignore_master объекта "bullet.hunter" = 1)"},
      {"flags u", R"(флаги объекта "bullet.hunter": | * live | * ignore_master | * out_of_screen | * ignore_bullet)"},
      {"flag u LIVE 0", R"(! не найден флаг с названием "LIVE")"},
      {"dmg u", "! у объекта bullet.hunter нету параметра DMG"},
  });
  ask("spawn particle.shock.ring 9 9");
  game.step();
  // The flag alone must not be enough: a particle has no hit points, so `hp` has to go by the real
  // type as well.
  ask("flag u collidable 1");
  EXPECT_EQ(ask("hp u 1"), "! у объекта particle.shock.ring нету параметра HP");
}

TEST_F(World_commands, AbilitiesAndResurrection) {
  // An ability name can be known and still have no ability registered for its id, which gives a
  // different error. Giving the same ability again replaces its level, so the list shows one
  // entry.
  expect_dialogue({
      {"give Dummy", R"(! не удалось найти id способности с именем "Dummy")"},
      {"give powershoot", "! незарегистрированный id способности (3)"},
      {"give dummy -1", "! уровень способности должен быть от 1 до 1000"},
      {"give dummy 1001", "! уровень способности должен быть от 1 до 1000"},
      {"give dummy", R"(игроку назначена способность "dummy" 1 уровня)"},
      {"give dummy 4", R"(игроку назначена способность "dummy" 4 уровня)"},
      {"abilities", "способности игрока:\n- dummy ур. 4\n"},
      {"clear_abilities", "все способности игрока удалены"},
      {"abilities", "у игрока нет способностей"},
      {"resurect", "игрок и так живой"},
  });
  // Moved away first, so that the place checked at the end can only come from the resurrection.
  ask("tp 1 30 30");
  ask("kill 1");
  game.step();
  expect_dialogue({{"abilities", "! нужен игрок"}, {"resurect", "игрок воскрешён"}});
  EXPECT_TRUE(game.ship().m_status.live);
  EXPECT_EQ(game.ship().m_phys.pos, Vec(256, 192));
}

TEST_F(World_commands, LevelsAreChosenAndRestartedEvenFromATimer) {
  expect_dialogue({
      {"levels", "Avaliable game levels:\n- space\n- tutorial\n- empty\n"},
      {"level moon", "!!"},
      {"lives", "активных объектов: 2"},
      {"level SPACE", R"(Level "space" selected)"},
  });
  game.run_for(1);
  ask("kill 1");
  install_archive();
  // The restart replaces the world from inside a running task, not between steps as a typed
  // command does.
  ask("timed 0 restart");
  game.run_for(1);
  EXPECT_EQ(take_answers(), R"(Level "space" restarted)");
  EXPECT_TRUE(game.ship().m_status.live);
}

TEST_F(World_commands, AFailedRestartLeavesAnEmptyWorldThatTheNextOneMends) {
  const Str folder = game.install().path() + "resources/";
  const Str animations = "scripts/gameplay/animation.json";
  // The install has no archive of its own, so a restart reads its resource folder.
  const std::pair<Str, Str> broken_files[]{
      {"{broken", "{}"},
      {R"({"animations": {"a": {"frames": {"0": {"directions": -1}}}}})", "{}"},
      {"{}", R"({"a": {"type": "explosion", "names": ["b"]}, "b": {"type": "none"}})"},
  };
  // Both files are written for each case, so a fault comes from that case alone: unparsable JSON,
  // a negative number of directions, then a definition of type `none` that another one names.
  for (const auto& [animation_text, entity_text] : broken_files) {
    write_text(folder + animations, animation_text);
    write_text(folder + entity_definitions_path, entity_text);
    EXPECT_TRUE(ask("restart").starts_with('!')) << animation_text;
    // After a failed restart there is no level at all, and the commands that need one have to
    // answer with an error.
    EXPECT_FALSE(kvt::level_mgr->level());
    EXPECT_TRUE(ask("level space").starts_with("! данные игры не загружены"));
    EXPECT_TRUE(ask("spawn enemy.cosmic").starts_with("! "));
    EXPECT_EQ(ask("lives"), "активных объектов: 0");
  }
  // These two names come from the last broken file, so a restart that fails has still replaced the
  // list of kinds.
  EXPECT_EQ(g_cmd.complete("spawn"), (Strs{"spawn a", "spawn b"})) << "a restart reads the kinds again";

  // The folder still holds the broken files, so the restart succeeds by reading the archive. The
  // answer names `empty` because the refused `level space` did not change the chosen level.
  install_archive();
  EXPECT_EQ(ask("restart"), R"(Level "empty" restarted)");
}

} // namespace
