/*
 * Checks the collision resolvers against a plain comparison of every body with every other, and
 * checks the optimizer that swaps them while the game runs. The fixture keeps its own list of the
 * bodies it makes; a test fills that list, hands it to a resolver and then reads the contacts and
 * the collided flag left in the bodies. Further tests pin down how single resolvers behave at the
 * margin, what their debug pictures show, and when a slow step leads to another resolver.
 */
#include "game/entity/collider/collider.hpp"

#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <random>
#include <typeindex>

#include "core/hooks.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "game/entity/collider/collider-optimizer.hpp"
#include "game/entity/collider/colliders.hpp"
#include "game/entity/collider/contact-search.hpp"
#include "game/entity/particle.hpp"
#include "support/game/entity-world.hpp"

// Only its type id is used, for which the incomplete type is enough.
class Player;

namespace {

// Leaves out the first entry, which is not held to the brute force result. The test with the
// forged particle runs through all of g_colliders instead.
const auto working_colliders = std::span(g_colliders).subspan(1);

struct Collider_test : testing::Test, test::Entity_world {
  std::vector<Entity*> scene;

  Collider_test() {
    for (const int side : {2, 20, 70})
      add_anim(std::to_string(side), 2).set_hitbox(test::square_hitbox(static_cast<real>(side)));
  }

  // Makes the body in the world and also lists it in `scene`, which is what the tests pass to a
  // resolver.
  Collidable& put(Vec pos, const Str& anim = "box") {
    Collidable& body = add_body(pos, anim);
    scene.push_back(&body);
    return body;
  }

  // Both must be emptied together, as `scene` holds bare pointers to bodies of the manager.
  void reset_scene() {
    kvt::entity_mgr->clear();
    scene.clear();
  }

  /// Bodies of all sizes, classes and filters at whole-pixel places within `area`.
  void fill_scene(std::mt19937& random, int count, Vec area) {
    const auto one_in = [&](unsigned n) { return random() % n == 0; };
    const Type_id classes[] = {type_id_of<Collidable>(), type_id_of<Player>(), type_id_of<Particle>()};
    reset_scene();
    for (int i = 0; i < count; ++i) {
      // Both sides of `area` must be at least 1, or the remainder would divide by zero. An area of
      // {1, 1} puts all bodies on one spot.
      const Vec pos(random() % static_cast<unsigned>(area.x), random() % static_cast<unsigned>(area.y));
      // The odds are nested: 1 in 15 is a "70", then a quarter of the rest "20" (about 23%), then
      // a quarter of what remains "2" (17.5%), which leaves a little over half as "box".
      Collidable& body = put(pos, one_in(15) ? "70" : one_in(4) ? "20" : one_in(4) ? "2" : "box");
      body.m_phys.deg = static_cast<real>(random() % 360);
      body.m_type_id = classes[random() % 3];
      // The new body is already in `scene`, so the list is never empty here, and a body may be its
      // own master, as the first always is.
      body.m_master = scene[random() % scene.size()];
      body.m_status = {.live = !one_in(20),
                       .collidable = !one_in(20),
                       .is_bullet = one_in(2),
                       .is_enemy = one_in(3),
                       .ignore_player = one_in(5),
                       .ignore_master = one_in(2),
                       .ignore_bullet = one_in(5),
                       .ignore_self_type = one_in(5),
                       .ignore_enemy = one_in(5)};
    }
  }

  // Tests each body of the scene against `self` with the same filter and shape test for all
  // resolvers. The result is sorted by address because the caller compares it with contacts()
  // element by element, so a resolver must deliver that order as well.
  std::vector<Collidable*> brute_force_contacts(Collidable& self) const {
    const auto takes_part = [](const Entity& entity) { return entity.m_status.live && entity.m_status.collidable; };
    std::vector<Collidable*> contacts;
    for (Entity* entity : scene) {
      Collidable& other = *entity->as_collidable();
      // Shapes that just touch may give either answer, so ask in one order only.
      const bool self_first = self.m_uid < other.m_uid;
      if (takes_part(self) && takes_part(other) && may_collide(self, other) &&
          (self_first ? is_collided(self, other) : is_collided(other, self)))
        contacts.push_back(&other);
    }
    std::ranges::sort(contacts);
    return contacts;
  }

  /// Whether the resolver finds that two boxes in a row touch.
  bool finds_pair(Str_view name, real first_x, real second_x) {
    // The order of the two matters: "simple" finds the pair at -30 and -36 but not the one at -36
    // and -30.
    reset_scene();
    const Collidable& first = put({first_x, 100});
    put({second_x, 100});
    make_collider(name)->resolve(scene);
    return first.m_status.collided;
  }

  Image debug_picture(Str_view name) {
    const Shared<Collider> collider = make_collider(name);
    collider->resolve(scene);
    Image image(512, 384);
    // The shift moves all down by 10, so a body at (100, 100) is looked for around (100, 110).
    collider->draw_debug(image, {0, 10});
    return image;
  }
};

std::type_index class_of(const Shared<Collider>& collider) {
  // Null needs its own answer, as typeid of a dereferenced null pointer throws. It becomes void,
  // which stands for "no new resolver".
  const Collider* object = collider.get();
  return object ? typeid(*object) : typeid(void);
}

} // namespace

TEST_F(Collider_test, every_resolver_finds_what_brute_force_finds) {
  // From no body and a single one, through a column and a row one pixel wide, to crowds in which
  // many bodies overlap.
  const struct {
    int count;
    Vec area;
  } scenes[] = {{0, {1, 1}},    {1, {1, 1}},      {2, {1, 1}},       {30, {1, 384}},    {30, {512, 1}},
                {40, {53, 53}}, {60, {512, 384}}, {300, {512, 384}}, {700, {512, 384}}, {100, {20, 20}}};
  const int default_threads = omp_get_max_threads();
  // Lowered so that the run with eight threads shares out its work even in modest scenes.
  const std::size_t default_threshold = std::exchange(Contact_search::min_parallel_pairs, 100);
  for (const int threads : {1, 8}) {
    omp_set_num_threads(threads);
    for (const Collider_kind& kind : working_colliders) {
      // One resolver for all scenes, so that leftovers of a step show in the next.
      const Shared<Collider> collider = kind.make();
      // Seeded by the thread count alone, so every kind meets the same scenes and a failure can be
      // repeated.
      std::mt19937 random(threads);
      for (const auto& row : scenes) {
        fill_scene(random, row.count, row.area);
        collider->resolve(scene);
        for (Entity* entity : scene) {
          Collidable& body = *entity->as_collidable();
          ASSERT_TRUE(std::ranges::equal(body.contacts(), brute_force_contacts(body)))
              << kind.name << ", " << row.count << " bodies";
          ASSERT_EQ(body.m_status.collided, !body.contacts().empty());
        }
      }
    }
  }
  omp_set_num_threads(default_threads);
  Contact_search::min_parallel_pairs = default_threshold;
}

TEST_F(Collider_test, resolvers_differ_at_the_margin) {
  // The pairs stand six apart in all these cases, so what differs is the place, the order and the
  // resolver, not the distance.
  EXPECT_TRUE(finds_pair("simple", -30, -36));
  EXPECT_FALSE(finds_pair("simple", -36, -30));
  EXPECT_FALSE(finds_pair("grid", -30, -36));
  EXPECT_FALSE(finds_pair("2d-tree", -30, -36));
  EXPECT_TRUE(finds_pair("2d-tree", -30, -24));
  EXPECT_FALSE(finds_pair("empty", 100, 106));
  EXPECT_THROW(make_collider("q-tree"), std::out_of_range);
}

TEST_F(Collider_test, particle_with_a_forged_flag_is_no_collidable) {
  const Collidable& body = put({100, 100});
  // It gets the flag, shape and place of a collidable without being one, so a resolver that trusts
  // the flag alone would report a contact.
  Particle forged;
  forged.m_anim_ctx = body.m_anim_ctx;
  forged.m_phys = body.m_phys;
  forged.m_status.collidable = true;
  scene.push_back(&forged);
  for (const Collider_kind& kind : g_colliders)
    kind.make()->resolve(scene);
  EXPECT_FALSE(body.m_status.collided || forged.m_status.collided);
}

TEST_F(Collider_test, debug_pictures_show_the_structure) {
  load_fonts();
  put({100, 100});
  put({400, 300});

  const Image tree = debug_picture("2d-tree");
  EXPECT_TRUE(tree(100, 200) && tree(250, 200) && tree(200, 110) && !tree(200, 200));
  const Image quads = debug_picture("qtree");
  // The lines halve the field at x = 256 and y = 256, the latter drawn at 266. With two bodies no
  // quarter is split again, so x = 128 stays blank.
  EXPECT_TRUE(quads(256, 50) && quads(50, 266) && !quads(128, 50));
  const Image grid = debug_picture("grid");
  EXPECT_TRUE(grid(126, 132) && grid(122, 136) && !grid(412, 132));
  const Image clusters = debug_picture("experimental");
  EXPECT_TRUE(clusters(94, 110) && clusters(394, 310) && !clusters(250, 200));
}

TEST_F(Collider_test, optimizer_tries_four_resolvers_and_keeps_the_fastest) {
  Collider_optimizer optimizer;
  const auto installs = [&](Seconds time, Str_view name) {
    return class_of(optimizer.update(time)) == class_of(name.empty() ? nullptr : make_collider(name));
  };
  const auto keeps = [&](Seconds time, int steps) {
    bool kept = true;
    // The update stands before `&& kept`, so it runs on every round and the optimizer sees the
    // full number of steps even after a mismatch.
    for (int i = 0; i < steps; ++i)
      kept = installs(time, "") && kept;
    return kept;
  };

  // The times are fed in by hand, so no clock has a say. A hundred steps of 0.0045 change nothing,
  // while a single one of 0.006 starts the trials.
  EXPECT_TRUE(keeps(0.0045, 100));
  EXPECT_TRUE(installs(0.006, "2d-tree") && keeps(0.006, 4) && keeps(0.001, 10));
  EXPECT_TRUE(installs(1, "qtree") && keeps(0.005, 5));
  EXPECT_TRUE(installs(1, "grid") && keeps(0.005, 5));
  EXPECT_TRUE(installs(1, "simple") && keeps(0.007, 5));
  EXPECT_TRUE(installs(1, "qtree")) << "a tie goes to the earlier";
  EXPECT_TRUE(keeps(1, 360));

  // Here 0.0099 beats 0.01, so the first of the four wins by a hair, although it was given far
  // slower times before.
  EXPECT_TRUE(keeps(0.0099, 5) && installs(1, "qtree") && keeps(0.01, 5) && installs(1, "grid"));
  EXPECT_TRUE(keeps(0.01, 5) && installs(1, "simple") && keeps(0.01, 5));
  EXPECT_TRUE(installs(1, "2d-tree")) << "only the newest times count";
}

TEST_F(Collider_test, slow_collisions_make_the_manager_change_resolver) {
  // Every reading is 0.01 later than the one before, so any measured span exceeds the 0.006 that
  // sets off the optimizer.
  kvt::get_time = [now = 0.0]() mutable { return now += 0.01; };
  kvt::entity_mgr->set_collider(make_collider("empty"));
  const Collidable& body = put({100, 100});
  put({100, 100}).m_dmg = 1;
  // The "empty" resolver finds no contact, so the body survives this step. Only the resolver put
  // in its place lets the next one kill it.
  step();
  EXPECT_TRUE(body.m_status.live);
  step();
  EXPECT_FALSE(body.m_status.live);
}
