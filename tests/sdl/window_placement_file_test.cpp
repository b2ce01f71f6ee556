/*
 * Checks that a window rectangle survives being written to a file and read back, and that damaged
 * or implausible contents give no rectangle. The fixture gives a test an empty folder and removes
 * it afterwards, while the last test calls the parser and formatter directly and touches no file.
 */
#include "platform/sdl/window_placement_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::sdl::WindowPlacementFile;
using platform::sdl::WindowRect;

class WindowPlacementFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps tests apart when they run as parallel processes with the same seed.
    folder_ =
        std::filesystem::temp_directory_path() /
        ("nonogram-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run may have left under the same name.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  void WriteText(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is complete before a
    // test reads it; binary mode keeps the bytes unchanged.
    std::ofstream(PathOf(name), std::ios::binary) << text;
  }

  std::filesystem::path folder_;
};

TEST_F(WindowPlacementFileTest, WhatIsWrittenIsReadBack) {
  const WindowPlacementFile file(PathOf("prefs.sqlite3.window"));
  EXPECT_FALSE(file.Read());  // missing: fitted anew
  ASSERT_TRUE(file.Write({-1900, 24, 563, 1002}));
  EXPECT_EQ(file.Read(), (WindowRect{-1900, 24, 563, 1002}));
  // This rectangle has fewer digits than the first, so remains of the longer text would spoil the
  // result.
  ASSERT_TRUE(file.Write({10, 20, 300, 400}));
  EXPECT_EQ(file.Read(), (WindowRect{10, 20, 300, 400}));
  // Nothing is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                          std::filesystem::directory_iterator{}),
            1);
}

TEST_F(WindowPlacementFileTest, AFolderThatIsNotThereCannotBeWritten) {
  const WindowPlacementFile file(PathOf("gone/prefs.window"));
  EXPECT_FALSE(file.Write({0, 0, 100, 100}));
  EXPECT_FALSE(file.Read());
  EXPECT_FALSE(WindowPlacementFile("").Write({0, 0, 100, 100}));
  EXPECT_FALSE(WindowPlacementFile("").Read());
}

TEST_F(WindowPlacementFileTest, DamagedFilesReadAsNothing) {
  // Among the range cases, 99999999999 exceeds 32 bits, while 5000000 fits but is refused as a
  // position. The explicit length 13 keeps the string from ending at its embedded zero byte. The
  // last row's numbers are valid; its 300 trailing spaces make it too long.
  const std::vector<std::string> damaged = {
      "",
      "1 2 3",
      "1 2 3 4 5",
      "a b c d",
      "1 2 0 400",
      "1 2 300 -4",
      "1 2 40000 400",
      "1 2 300 400x",
      "99999999999 2 300 400",
      "5000000 2 300 400",
      std::string("1 2 \0 300 400", 13),
      "1 2 300 400" + std::string(300, ' '),
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    WriteText("w", text);
    EXPECT_FALSE(WindowPlacementFile(PathOf("w")).Read());
  }
  // A folder where the file should be.
  std::filesystem::create_directories(PathOf("dir"));
  EXPECT_FALSE(WindowPlacementFile(PathOf("dir")).Read());
}

TEST(WindowPlacementText, SpacesAndLinesAroundTheNumbersAreFine) {
  EXPECT_EQ(WindowPlacementFile::Parse(" 1  2\n3\t4 \r\n"), (WindowRect{1, 2, 3, 4}));
  EXPECT_EQ(WindowPlacementFile::Parse(WindowPlacementFile::Format({-5, 6, 7, 8})),
            (WindowRect{-5, 6, 7, 8}));
}

}  // namespace
