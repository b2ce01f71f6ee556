// The one reader every file goes through: anything but a regular file is refused with a
// reason, and each resource kind then falls back exactly as for a missing file.
#include "platform/file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene_description.h"
#include "platform/text_resources.h"
#include "temp_data.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Looks for a substring in each message, so a caller can match a file name together with its
// reason and leave the rest of the wording free. An empty log gives false.
bool LogMentions(const MemoryLog& log, std::string_view text) {
  return std::any_of(log.Messages().begin(), log.Messages().end(),
                     [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

TEST(DiskFileReader, ReadsARegularFileWhole) {
  testing::TempData data;
  // The explicit length 3 keeps the zero byte in the middle; built from the literal alone, the
  // string would end after "x" and a reader stopping at a zero would go unnoticed.
  data.Write("a.bin", std::string("x\0y", 3));
  std::string error;
  EXPECT_EQ(Files().Read(data.Root() + "/a.bin", &error), std::string("x\0y", 3));
  EXPECT_TRUE(Files().IsFile(data.Root() + "/a.bin"));
}

struct RefusedCase {
  const char* what;
  const char* path;  // relative to a fresh data root unless absolute
  FileReader::Kind kind;
  // A fragment looked for inside the error text, not the whole message.
  const char* reason;
};

class RefusedFiles : public ::testing::TestWithParam<RefusedCase> {};

// Lays out the same folder and pipe for each case, then reads one path. A refusal must show up
// three ways: an empty result, an error holding both the full path and the reason, and a matching
// answer from KindOf.
TEST_P(RefusedFiles, GiveAReasonAndNoBytes) {
  const RefusedCase& c = GetParam();
  testing::TempData data;
  fs::create_directories(data.Root() + "/folder.txt");
  // An assertion rather than an expectation, because without the pipe its case would be looking at
  // a missing file.
  ASSERT_EQ(::mkfifo((data.Root() + "/pipe.txt").c_str(), 0600), 0);
  // "/dev/null" is used as it stands, while "none.txt" becomes the data root plus "/none.txt".
  const std::string path = c.path[0] == '/' ? c.path : data.Root() + "/" + c.path;
  std::string error;
  EXPECT_FALSE(Files().Read(path, &error)) << c.what;
  EXPECT_NE(error.find(path), std::string::npos) << error;
  EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  EXPECT_EQ(Files().KindOf(path), c.kind) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedFiles,
    ::testing::Values(
        RefusedCase{"missing", "none.txt", FileReader::Kind::Missing, "not found"},
        RefusedCase{"under a file", "folder.txt/x/y", FileReader::Kind::Missing, "not found"},
        RefusedCase{"folder", "folder.txt", FileReader::Kind::NotAFile, "is a folder"},
        // A pipe would block a plain open until someone writes to it.
        RefusedCase{"pipe", "pipe.txt", FileReader::Kind::NotAFile, "not a regular file"},
        RefusedCase{"device", "/dev/null", FileReader::Kind::NotAFile, "not a regular file"}));

TEST(ByteOrderMark, IsDroppedFromTextFilesOnly) {
  testing::TempData data;
  data.Write("bom.txt", "\xEF\xBB\xBFtext");
  EXPECT_EQ(ReadTextFile(data.Root() + "/bom.txt"), "text");
  EXPECT_EQ(Files().Read(data.Root() + "/bom.txt"), "\xEF\xBB\xBFtext");
  // The letter after the last escape must not be a hex digit, since a hex escape takes in every
  // hex digit that follows it.
  std::string once = "\xEF\xBB\xBF\xEF\xBB\xBFx";
  // Edits the string in place and returns true when it removed a mark: seven bytes go in and four
  // remain.
  EXPECT_TRUE(DropByteOrderMark(once));
  EXPECT_EQ(once, "\xEF\xBB\xBFx");  // only the leading one is a mark
  FileTextResources texts(data.Root());
  EXPECT_EQ(texts.LoadText("bom"), "text");
}

// A folder in place of each kind of resource file: the same fallback as a missing file, a
// log line naming it, and no exception.
class FolderInPlaceOfAFile : public ::testing::Test {
 protected:
  // Creates the parent folders too, so "scenes/Broken.json" needs no earlier step.
  void Folder(const std::string& relative) { fs::create_directories(data.Root() + "/" + relative); }

  testing::TempData data;
  // Fixture members outlive the locals of a test body, so the log is still there while an engine
  // or loader built on it is torn down.
  MemoryLog log;
};

// The refusal comes back in the LoadResult, with the reader's own reason passed through in its
// error.
TEST_F(FolderInPlaceOfAFile, SceneKeepsTheCurrentOne) {
  Folder("scenes/Broken.json");
  Engine engine(data.Root(), log);
  const LoadResult result = engine.StartScene("Broken");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("is a folder"), std::string::npos) << result.error;
}

TEST_F(FolderInPlaceOfAFile, TemplateIsNotFound) {
  Folder("templates/Tile.json");
  ResourceLoader resources(data.Root(), log);
  std::string error;
  EXPECT_EQ(resources.LoadTemplate("Tile", &error), nullptr);
  EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
  // The path does exist on disk, so a bare existence check would answer true here.
  EXPECT_FALSE(resources.TemplateExists("Tile"));
}

// These two loads take no error argument, so the reason has to be found in the log.
TEST_F(FolderInPlaceOfAFile, SpriteAndSoundAreNotFound) {
  Folder("sprites/Cell.png");
  Folder("sounds/click.wav");
  ResourceLoader resources(data.Root(), log);
  EXPECT_EQ(resources.LoadSprite("Cell"), nullptr);
  EXPECT_EQ(resources.LoadSound("click"), nullptr);
  EXPECT_TRUE(LogMentions(log, "Cell.png is a folder"));
  EXPECT_TRUE(LogMentions(log, "click.wav is a folder"));
  // The folder named Cell.png is the only entry under sprites, so the list must be empty rather
  // than hold a null sprite.
  EXPECT_TRUE(resources.LoadAllSprites("").empty());
}

// The picture itself is a real file and only the JSON beside it is a folder, so the sprite must
// still load.
TEST_F(FolderInPlaceOfAFile, SidecarKeepsTheDefaults) {
  data.WriteSprite("Cell", 4, 2, {255, 0, 0, 255});
  Folder("sprites/Cell.json");
  ResourceLoader resources(data.Root(), log);
  const auto sprite = resources.LoadSprite("Cell");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(LogMentions(log, "Cell.json is a folder"));
}

TEST_F(FolderInPlaceOfAFile, LevelPackIsMissing) {
  Folder("levels/levels.txt");
  FileTextResources texts(data.Root() + "/levels");
  EXPECT_FALSE(texts.LoadText("levels"));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(JsonErrors, NameTheFileLineAndColumn) {
  const SceneParseResult scene = ParseScene("{\n  \"objects\": [,]\n}", "scenes/x.json");
  EXPECT_NE(scene.error.find("scenes/x.json: not valid JSON at line 2, column 15"),
            std::string::npos)
      << scene.error;
  const TemplateParseResult cut = ParseTemplate("{\"name\": \"A\"", "templates/t.json");
  EXPECT_NE(cut.error.find("templates/t.json: not valid JSON at line 1, column 13"),
            std::string::npos)
      << cut.error;
  // The parser throws a different exception for a number beyond a double.
  const TemplateParseResult huge = ParseTemplate("{\"name\":\n 1e+600}", "templates/h.json");
  EXPECT_NE(
      huge.error.find("templates/h.json: not valid JSON at line 2, column 2: number overflow"),
      std::string::npos)
      << huge.error;
  EXPECT_EQ(LineAndColumn("ab\ncd", 0), "line 1, column 1");
  EXPECT_EQ(LineAndColumn("ab\ncd", 4), "line 2, column 2");
  EXPECT_EQ(LineAndColumn("ab\n", 99), "line 2, column 1");
}

TEST(JsonErrors, SidecarMessageSaysWhere) {
  testing::TempData data;
  MemoryLog log;
  data.WriteSprite("Cell", 2, 2, {0, 0, 0, 255});
  data.Write("sprites/Cell.json", "{\"pixelsPerUnit\": 50,\n \"pivot\": [0.5 0.5]}");
  ResourceLoader resources(data.Root(), log);
  ASSERT_NE(resources.LoadSprite("Cell"), nullptr);
  EXPECT_TRUE(LogMentions(log, "Cell.json: not valid JSON at line 2, column 18"))
      << (log.Messages().empty() ? "" : log.Messages().front());
}

// The scene creates Thing through its template, so finding the object shows that both files were
// parsed despite their marks.
TEST(ByteOrderMark, SceneAndTemplateFilesMayStartWithOne) {
  testing::TempData data;
  MemoryLog log;
  data.WriteTemplate("Thing", "\xEF\xBB\xBF{\"name\": \"Thing\"}");
  data.WriteScene("Start", "\xEF\xBB\xBF{\"objects\": [{\"template\": \"Thing\"}]}");
  Engine engine(data.Root(), log);
  const LoadResult result = engine.StartScene("Start");
  EXPECT_TRUE(result.ok) << result.error;
  EXPECT_NE(engine.Find("Thing"), nullptr);
}

}  // namespace
}  // namespace platform
