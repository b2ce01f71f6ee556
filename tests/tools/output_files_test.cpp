/*
 * Covers what the tools write to disk: text files replaced in one step, PNG contact sheets, and
 * the preview subcommand that produces a set of sheets. Each test works in its own temporary
 * folder and judges the result from outside, by reading bytes, file modes, image sizes or file
 * names. Failures are provoked with a folder that does not exist, and the error text must then
 * name the path.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "level_fixture.h"
#include "tools/commands.h"
#include "tools/contact_sheet.h"
#include "tools/file_io.h"

namespace levels_tool {
namespace {

using testing::GoodPictures;
using testing::LevelFolder;
using testing::LevelLine;
using testing::RunCommand;

TEST(WriteFileAtomically, ReplacesContentAndKeepsPermissions) {
  LevelFolder folder;
  const std::string path = folder.Path() + "/levels.txt";
  // Under the common umask of 022 a new file would get 0640's neighbour 0644, so a mode that was
  // not carried over shows up.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, "new\r\nbytes", error)) << error;
  EXPECT_EQ(folder.Read("levels"), "new\r\nbytes");
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0);
  // The mask drops the file type bits that st_mode also holds.
  EXPECT_EQ(status.st_mode & 0777, 0640u);
  // No temporary file is left behind.
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    // A hidden name counts as 100, so one leftover dot file would make 116 of the expected 16; a
    // leftover with a plain name would make 17.
    entries += entry.path().filename().string().starts_with(".") ? 100 : 1;
  }
  EXPECT_EQ(entries, 16);
}

TEST(WriteFileAtomically, FailsCleanlyInAMissingFolder) {
  std::string error;
  EXPECT_FALSE(WriteFileAtomically("/nonexistent/folder/levels.txt", "x", error));
  EXPECT_NE(error.find("/nonexistent/folder/levels.txt"), std::string::npos) << error;
}

TEST(WriteContactSheet, DrawsOneCellPerLevel) {
  LevelFolder folder;
  std::vector<SheetEntry> entries;
  for (int i = 0; i < 10; ++i) {
    // Ten entries cycle through the five pictures, with numbers that start at 1 and ids long
    // enough to strain the caption space.
    entries.push_back({GoodPictures()[static_cast<std::size_t>(i % 5)],
                       "a-rather-long-identifier-" + std::to_string(i), i + 1});
  }
  const std::string path = folder.Path() + "/sheet.png";
  std::string error;
  ASSERT_TRUE(WriteContactSheet("title", entries, path, NONOGRAM_TEST_FONTS_DIR, error)) << error;
  // Decoding the file again shows that a complete PNG was written, not merely that a file exists.
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  // Ten levels wrap onto a second row of the eight-wide sheet.
  EXPECT_GT(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
  EXPECT_GT(cairo_image_surface_get_height(png), 2 * 160);
  cairo_surface_destroy(png);
}

TEST(WriteContactSheet, FallsBackToASystemFontWithoutTheShippedOnes) {
  LevelFolder folder;
  const std::string path = folder.Path() + "/sheet.png";
  std::string error;
  // The font folder does not exist, yet the call must still succeed and leave a sheet.
  ASSERT_TRUE(WriteContactSheet("title", {{GoodPictures()[0], "a", 1}}, path,
                                folder.Path() + "/no-fonts-here", error))
      << error;
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(WriteContactSheet, UnwritablePathIsAnError) {
  std::string error;
  EXPECT_FALSE(WriteContactSheet("title", {{GoodPictures()[0], "a", 1}},
                                 "/nonexistent/folder/sheet.png", NONOGRAM_TEST_FONTS_DIR, error));
  EXPECT_NE(error.find("/nonexistent/folder/sheet.png"), std::string::npos) << error;
}

TEST(PreviewCommand, WritesOneSheetPerPackAndSize) {
  LevelFolder folder;
  SquarePicture ten(10);
  for (int c = 0; c < 10; ++c) ten.Set(c, c, true);
  folder.Write("levels", LevelLine("a", GoodPictures()[0]) + "\n" + LevelLine("t", ten) + "\n");
  folder.Write("levelpack2", LevelLine("b", GoodPictures()[1], "house,1") + "\n");
  // The test never creates this folder, so the command has to do it before it writes the first
  // sheet.
  const std::string out = folder.Path() + "/sheets";
  auto run = RunCommand(RunPreviewCommand, {"--out", out}, folder.Path());
  ASSERT_EQ(run.code, kExitOk) << run.err;
  EXPECT_TRUE(std::filesystem::exists(out + "/levels-5.png"));
  EXPECT_TRUE(std::filesystem::exists(out + "/levels-10.png"));
  EXPECT_TRUE(std::filesystem::exists(out + "/levelpack2-5.png"));
  // levelpack2 has only a 5x5 level; a size without levels must leave no empty sheet behind.
  EXPECT_FALSE(std::filesystem::exists(out + "/levelpack2-10.png"));

  // Pack and size are both valid here but select no level, which is a failure. Size 7 below is not
  // an accepted value at all, so that run ends as a usage error.
  run = RunCommand(RunPreviewCommand, {"--pack", "pack2", "--size", "10", "--out", out},
                   folder.Path());
  EXPECT_EQ(run.code, kExitFailed) << "nothing to draw";
  run = RunCommand(RunPreviewCommand, {"--size", "7"}, folder.Path());
  EXPECT_EQ(run.code, kExitUsage);
}

}  // namespace
}  // namespace levels_tool
