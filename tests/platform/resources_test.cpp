/*
 * Checks how the resource loader finds, orders, caches and refuses files under a temporary data
 * folder. A test writes files through TempData, asks the loader for them by name, and looks at the
 * result and at the log. Bad or missing input gives null, an empty list or no text, and the log
 * check then looks for the resource's name in a message.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/resources.h"
#include "temp_data.h"

namespace platform {
namespace {

// Matches any part of any message, so tests depend on the path or name being logged and not on the
// wording around it.
bool LogMentions(const MemoryLog& log, std::string_view text) {
  return std::any_of(log.Messages().begin(), log.Messages().end(),
                     [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

struct OrderCase {
  const char* a;
  const char* b;
  bool aFirst;
};

class SpriteOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(SpriteOrder, NumbersByValueFirstThenNames) {
  const OrderCase& c = GetParam();
  EXPECT_EQ(SpriteNameLess(c.a, c.b), c.aFirst) << c.a << " vs " << c.b;
  // Compares the characters, not the pointers. Different names must order one way and not the
  // other; for equal names neither comes first, which a sort needs from its comparison.
  if (std::string_view(c.a) != c.b) {
    EXPECT_EQ(SpriteNameLess(c.b, c.a), !c.aFirst);
  }
}

// Number pairs compare by value, so 9 precedes 10. "010" and "10" are both 10, and the tie goes to
// the text, where '0' sorts before '1'. A number precedes a name, and digits inside a name count
// as plain characters: "Hill10" precedes "Hill2".
INSTANTIATE_TEST_SUITE_P(Names, SpriteOrder,
                         ::testing::Values(OrderCase{"9", "10", true}, OrderCase{"2", "19", true},
                                           OrderCase{"100", "99", false}, OrderCase{"0", "1", true},
                                           OrderCase{"010", "10", true},  // same value: by name
                                           OrderCase{"20", "Hill", true},
                                           OrderCase{"Hill1", "Hill2", true},
                                           OrderCase{"Hill10", "Hill2", true},
                                           OrderCase{"7", "7", false}));

class ResourcesTest : public ::testing::Test {
 protected:
  testing::TempData data;
  MemoryLog log;
  ResourceLoader resources{data.Root(), log};
};

TEST_F(ResourcesTest, FolderListIsInNumericThenNameOrder) {
  // Written out of order, so the expected list cannot come from the order of creation.
  for (const char* n : {"10", "9", "1", "11", "2", "Extra", "0"}) {
    data.WriteSprite(std::string("Numbers/Black/") + n, 2, 2, {0, 0, 0, 255});
  }
  // Lies in the same folder but is no sprite, and must be left out of the list.
  data.Write("sprites/Numbers/Black/readme.txt", "not a sprite");
  auto sprites = resources.LoadAllSprites("Numbers/Black/");
  std::vector<std::string> names;
  for (const auto& s : sprites) names.push_back(s->name);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "Numbers/Black/0", "Numbers/Black/1", "Numbers/Black/2", "Numbers/Black/9",
                       "Numbers/Black/10", "Numbers/Black/11", "Numbers/Black/Extra"}));
}

TEST_F(ResourcesTest, MissingSpritesAndFoldersAreReportedNotFatal) {
  EXPECT_EQ(resources.LoadSprite("Nope/Missing"), nullptr);
  EXPECT_TRUE(LogMentions(log, data.Root() + "/sprites/Nope/Missing.png"));
  EXPECT_TRUE(resources.LoadAllSprites("TileOutlines").empty());
  EXPECT_TRUE(LogMentions(log, "TileOutlines"));
  // The file exists but cannot be decoded, which must end in null and a log entry just like a
  // missing one.
  data.Write("sprites/Broken.png", "not a png");
  EXPECT_EQ(resources.LoadSprite("Broken"), nullptr);
  EXPECT_EQ(resources.LoadTexture("Broken"), nullptr);
  EXPECT_TRUE(LogMentions(log, "Broken.png"));
}

TEST_F(ResourcesTest, PathsOutsideTheDataRootAreRefused) {
  data.WriteSprite("Inside", 1, 1, {});
  // Covers climbing out directly, an absolute path, climbing out after entering a folder, a bare
  // parent, and a backslash. The same rule holds for sprites, sounds and templates.
  for (const char* bad : {"../Inside", "/etc/passwd", "a/../../b", "..", "a\\b"}) {
    EXPECT_EQ(resources.LoadSprite(bad), nullptr) << bad;
    EXPECT_EQ(resources.LoadSound(bad), nullptr) << bad;
    EXPECT_EQ(resources.LoadTemplate(bad), nullptr) << bad;
  }
  EXPECT_NE(resources.LoadSprite("Inside"), nullptr);
}

TEST_F(ResourcesTest, SidecarSetsPixelsPerUnitPivotAndFilterWithDefaultsOtherwise) {
  data.WriteSprite("Tile", 50, 50, {255, 255, 255, 255});
  data.Write("sprites/Tile.json", R"({"pixelsPerUnit": 50, "pivot": [0, 1], "filter": "nearest"})");
  data.WriteSprite("Plain", 100, 200, {255, 255, 255, 255});
  data.WriteSprite("Bad", 10, 10, {255, 255, 255, 255});
  // All three values are unusable: a negative scale, a string as pivot, a number as filter. The
  // sprite still loads with 100 pixels per unit and a centred pivot, and the log names the
  // sidecar.
  data.Write("sprites/Bad.json", R"({"pixelsPerUnit": -3, "pivot": "top", "filter": 2})");

  auto tile = resources.LoadSprite("Tile");
  ASSERT_NE(tile, nullptr);
  // 50 pixels at 50 pixels per unit make 1 unit.
  EXPECT_EQ(tile->SizeInUnits(), (Vec2{1, 1}));
  EXPECT_EQ(tile->pivot, (Vec2{0, 1}));
  EXPECT_EQ(tile->picture->Filter(), FilterMode::Nearest);

  // The name may carry its extension. Without a sidecar the scale is 100 pixels per unit, so 100 x
  // 200 pixels become 1 x 2 units.
  auto plain = resources.LoadSprite("Plain.png");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->SizeInUnits(), (Vec2{1, 2}));
  EXPECT_EQ(plain->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(plain->picture->Filter(), FilterMode::Bilinear);

  auto bad = resources.LoadSprite("Bad");
  ASSERT_NE(bad, nullptr);
  EXPECT_FLOAT_EQ(bad->pixelsPerUnit, 100.0f);
  EXPECT_EQ(bad->pivot, (Vec2{0.5f, 0.5f}));
  EXPECT_TRUE(LogMentions(log, "Bad.json"));
}

TEST_F(ResourcesTest, LoadedResourcesAreCachedAndShared) {
  data.WriteSprite("Line", 4, 4, {1, 2, 3, 4});
  auto first = resources.LoadSprite("Line");
  // Comparing shared pointers tests for the same object, not for equal content. A texture request
  // hands out the picture that the sprite already holds.
  EXPECT_EQ(resources.LoadSprite("Line"), first);
  EXPECT_EQ(resources.LoadTexture("Line"), first->picture);
  EXPECT_EQ(first->picture->GetPixel(0, 0), (Color32{1, 2, 3, 4}));
}

TEST_F(ResourcesTest, TextResourcesReportMissingOnes) {
  data.Write("levels/levels.txt", "line one\n");
  EXPECT_EQ(resources.LoadText("levels"), "line one\n");
  EXPECT_EQ(resources.LoadText("levelpack9"), std::nullopt);
  EXPECT_TRUE(LogMentions(log, "levelpack9"));
  MemoryTextResources memory;
  memory.Set("levels", "other");
  // The loader now refers to a local object that ends before the loader does, so the source is set
  // back to null below. Null means reading from the data folder again.
  resources.SetTextResources(&memory);
  EXPECT_EQ(resources.LoadText("levels"), "other");
  resources.SetTextResources(nullptr);
  EXPECT_EQ(resources.LoadText("levels"), "line one\n");
}

TEST_F(ResourcesTest, SoundsLoadFromTheSoundsFolder) {
  // 4 mono samples at 8 kHz.
  std::string wav(
      "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0"
      "data\x08\0\0\0\1\0\2\0\3\0\4\0",
      52);
  // The length 52 is passed explicitly because the literal contains zero bytes, at which a plain C
  // string would end.
  data.Write("sounds/click.wav", wav);
  auto clip = resources.LoadSound("click");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(clip->Length(), 4.0f / 8000.0f);
  // With or without the extension, the name leads to the same cached clip.
  EXPECT_EQ(resources.LoadSound("click.wav"), clip);
  EXPECT_EQ(resources.LoadSound("missing"), nullptr);
  EXPECT_TRUE(LogMentions(log, "sounds/missing.wav"));
}

}  // namespace
}  // namespace platform
