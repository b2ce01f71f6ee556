/*
 * Checks which colliders a point query reports and in what order. The tests build objects directly
 * in an engine with no scene loaded, call OverlapPoint, and read back the count it returns and the
 * slots it filled in the shared buffer. Disabled, inactive and destroyed candidates must drop out,
 * and the rest are ranked by order, with the later object first on a tie. A parameterised group
 * checks the box geometry under a scaled parent.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "temp_data.h"

namespace platform {
namespace {

class HitTest : public ::testing::Test {
 protected:
  // A unit collider at the origin, ranked by `order`.
  SceneObject& Box(const char* name, int order) {
    SceneObject& o = engine.CreateObject(name);
    o.SetTag(std::string(name) + "Tag");
    o.AddCollider().SetOrder(order);
    return o;
  }
  // The count must be the one OverlapPoint returned: slots past it hold a null object, which this
  // would dereference.
  std::vector<std::string> Names(int count) const {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
      names.push_back(buffer[static_cast<std::size_t>(i)].object->Name());
    return names;
  }

  testing::TempData data;
  MemoryLog log;
  // Built from data and log, so it has to be declared after them; it is then also destroyed before
  // them.
  Engine engine{data.Root(), log};
  HitBuffer buffer;
};

// All six boxes cover the point but four fit. "low" is among the first four created, so "mid" with
// order 3 must push it out; a query that stopped at four hits would keep the wrong one.
TEST_F(HitTest, KeepsTheFourTopmostHigherOrderFirstAndLaterSceneOrderOnTies) {
  Box("low", 1);
  Box("tieFirst", 5);
  Box("top", 9);
  Box("tieSecond", 5);
  Box("lowest", 0);
  Box("mid", 3);
  int n = engine.OverlapPoint({0.1f, 0.1f}, buffer);
  ASSERT_EQ(n, 4);
  EXPECT_EQ(Names(n), (std::vector<std::string>{"top", "tieSecond", "tieFirst", "mid"}));
  EXPECT_EQ(buffer[0].tag, "topTag");
}

// Every excluded box has order 10 against 0 for "hit", so one that slipped through would be listed
// first.
TEST_F(HitTest, DisabledCollidersInactiveAndDestroyedObjectsAreNeverHit) {
  Box("disabled", 10).GetCollider()->SetEnabled(false);
  Box("inactive", 10).SetActive(false);
  SceneObject& parent = engine.CreateObject("parent");
  parent.SetActive(false);
  Box("underInactive", 10).SetParent(&parent);
  Box("destroyed", 10).Destroy();
  Box("hit", 0);
  int n = engine.OverlapPoint({0.0f, 0.0f}, buffer);
  EXPECT_EQ(Names(n), std::vector<std::string>{"hit"});
  // Slots past the count are cleared, not left from an earlier query.
  EXPECT_EQ(buffer[1].object, nullptr);
}

struct PointCase {
  Vec2 point;
  bool inside;
};

// HitTest already derives from Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class HitPointTest : public HitTest, public ::testing::WithParamInterface<PointCase> {};

// The parent doubles x, so the offset 0.5 becomes 1 and the box spans x 12 to 14 and y 0 to 2,
// edges included.
TEST_P(HitPointTest, BoxFollowsPositionOffsetAndWorldScale) {
  SceneObject& parent = engine.CreateObject("parent");
  parent.SetLocalScale({2.0f, 1.0f, 1.0f});
  parent.SetLocalPosition({10.0f, 0.0f, 0.0f});
  SceneObject& o = engine.CreateObject("box", &parent);
  o.SetLocalPosition({1.0f, 1.0f, 0.0f});  // world (12, 1)
  BoxCollider& c = o.AddCollider();
  c.SetSize({1.0f, 2.0f});    // world 2 x 2
  c.SetOffset({0.5f, 0.0f});  // world centre (13, 1)
  EXPECT_EQ(engine.OverlapPoint(GetParam().point, buffer) == 1, GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Points, HitPointTest,
                         ::testing::Values(PointCase{{13.0f, 1.0f}, true},
                                           PointCase{{12.0f, 0.0f}, true},  // corner
                                           PointCase{{14.0f, 2.0f}, true},  // corner
                                           PointCase{{11.9f, 1.0f}, false},
                                           PointCase{{13.0f, 2.1f}, false},
                                           PointCase{{12.0f, 1.0f}, true}));

// Neither collider sets an order. "button" takes 7 from its child and beats the 6 of "plain",
// which would win a tie as the later object.
TEST_F(HitTest, DefaultRankIsTheHighestDrawingOrderInTheObjectsSubtree) {
  SceneObject& button = engine.CreateObject("button");
  button.AddCollider();
  SceneObject& background = engine.CreateObject("Background", &button);
  background.AddSprite().SetOrder(7);
  SceneObject& plain = engine.CreateObject("plain");
  plain.AddCollider();
  plain.AddSprite().SetOrder(6);
  int n = engine.OverlapPoint({0.0f, 0.0f}, buffer);
  EXPECT_EQ(Names(n), (std::vector<std::string>{"button", "plain"}));
}

}  // namespace
}  // namespace platform
