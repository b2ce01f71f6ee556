#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/level_reader.h"
#include "model/settings.h"
#include "platform/text_resources.h"

namespace model {
namespace {

// Every shipped resource loads completely: no line the game would skip (blank lines aside),
// and IDs unique across all sixteen packs and apart from the other preference keys, since
// progress and saved boards are keyed by the ID alone.
class CollectingVisitor : public LevelLineVisitor {
 public:
  void OnLevel(std::size_t lineNumber, ParsedLevel&& level) override {
    const std::string id(level.ID());
    EXPECT_TRUE(ids.insert(id).second) << resource << ":" << lineNumber << " repeats " << id;
    EXPECT_EQ(id.find(','), std::string::npos);
  }
  void OnSkipped(std::size_t lineNumber, std::string_view line, SkipReason reason) override {
    EXPECT_TRUE(line.empty()) << resource << ":" << lineNumber << " " << SkipReasonText(reason);
  }
  std::string resource;
  std::set<std::string> ids;
};

TEST(ShippedLevels, AllSixteenResourcesLoadWithUniqueIds) {
  const platform::FileTextResources texts(NONOGRAM_LEVELS_DIR);
  CollectingVisitor visitor;
  for (int number = 0; number <= 15; ++number) {
    visitor.resource = number == 0 ? "levels" : "levelpack" + std::to_string(number);
    const auto text = texts.LoadText(visitor.resource);
    ASSERT_TRUE(text) << visitor.resource;
    ReadLevelLines(*text, PackTypeFromName(visitor.resource), visitor);
  }
  EXPECT_FALSE(visitor.ids.empty());

  std::set<std::string> reserved = {"CompletedLevels", "TileColor", "TutorialDone"};
  for (const Setting& setting : Settings()) reserved.emplace(setting.Key);
  for (const char letter : {'V', 'E', 'M', 'H'}) {
    for (int pack = 0; pack <= 15; ++pack) reserved.insert(letter + std::to_string(pack));
  }
  for (const std::string& key : reserved) EXPECT_FALSE(visitor.ids.contains(key)) << key;
}

}  // namespace
}  // namespace model
