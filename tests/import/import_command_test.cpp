/*
 * Runs the import command in-process and checks its exit status, its stderr text and the files it
 * writes. The fixture gives a test its own scratch directory, and Path, Write and Read take names
 * relative to it. A test first writes its list or SVG inputs, then calls Run, which leaves the
 * captured stderr in errors_, and then reads the output back. Status 0 means nothing was rejected,
 * 1 that some pictures were rejected while the rest were still written, and 2 a usage or input
 * error.
 */
#include "import_command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
// The build must define IMPORT_FIXTURES as a string literal naming the fixture directory; the
// tests append "/file" to it or bind it to the set name fx.
const std::string kFixtures = IMPORT_FIXTURES;

class ImportCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the directory name, so tests of this fixture running at the same
    // time in separate processes do not delete each other's files.
    dir_ = fs::temp_directory_path() /
           ("import_command_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that ended before TearDown may have left, so old output cannot satisfy a
    // check.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  void Write(const std::string& name, const std::string& text) const {
    // The unnamed stream is closed at the end of the statement, so the text is on disk before the
    // command runs. Binary mode keeps line ends exactly as given.
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  // A file that does not exist reads as an empty string. A check that some text is absent would
  // then pass, so pair it with one for text that must be present.
  std::string Read(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  int Run(std::vector<std::string> args) {
    // Takes the argv[0] place. It has to go in before the pointers below are taken, because
    // inserting moves the strings they point into.
    args.insert(args.begin(), "import");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    const int status = RunImportCommand(static_cast<int>(argv.size()), argv.data());
    errors_ = ::testing::internal::GetCapturedStderr();
    return status;
  }

  fs::path dir_;
  std::string errors_;
};

TEST_F(ImportCommandTest, ConvertsTheFixturePicturesToTheExpectedGrids) {
  // Both entries use the same icon, so the second needs its own name or it would be rejected as a
  // repeat. With margin=1, 7 - 2 * 1 = 5 cells remain for five units, one cell each.
  Write("pictures.list",
        "fx:f-letter\n"
        "fx:f-letter margin=1 name=f-framed\n");
  ASSERT_EQ(Run({"--size", "7", "--set", "fx=" + kFixtures, "--list", Path("pictures.list"),
                 "--out", Path("7.pics")}),
            0)
      << errors_;
  const std::string text = Read("7.pics");
  // Unframed, the F's five units spread over seven cells; framed, it is exact.
  EXPECT_NE(text.find("= f-framed | fx:f-letter (threshold 0.50)\n"
                      ".......\n"
                      ".#####.\n"
                      ".#.....\n"
                      ".###...\n"
                      ".#.....\n"
                      ".#.....\n"
                      ".......\n"),
            std::string::npos)
      << text;
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // starts-with test.
  EXPECT_EQ(text.rfind("# ", 0), 0u) << "the file starts with a comment saying where it came from";
}

TEST_F(ImportCommandTest, KeepsTheAspectOfAPictureWiderThanTall) {
  // The T's ink is 50 by 30 units in an 80 by 60 canvas: cropped to the ink and
  // padded to a square, it fills the width and sits in the middle rows.
  ASSERT_EQ(Run({"--size", "5", kFixtures + "/wide-t.svg", "--out", Path("5.pics")}), 0) << errors_;
  // At 10 units a cell the ink is 5 by 3 cells; the 2 spare rows go one above and one below. A
  // picture given as a path is labelled with its file name alone.
  EXPECT_NE(Read("5.pics").find("= wide-t | wide-t.svg (threshold 0.50)\n"
                                ".....\n"
                                "#####\n"
                                "..#..\n"
                                "..#..\n"
                                ".....\n"),
            std::string::npos)
      << Read("5.pics");
}

// The 7 by 6 pixel heart is not stretched to 10 cells: one pixel becomes one cell, with (10 - 7) /
// 2 = 1 empty column on the left and (10 - 6) / 2 = 2 empty rows on top.
TEST_F(ImportCommandTest, PixelArtPngKeepsItsOwnGrid) {
  ASSERT_EQ(Run({"--size", "10", kFixtures + "/heart.png", "--out", Path("10.pics")}), 0)
      << errors_;
  EXPECT_NE(Read("10.pics").find("= heart | heart.png (threshold 0.50)\n"
                                 "..........\n"
                                 "..........\n"
                                 "..##.##...\n"
                                 ".#######..\n"
                                 ".#######..\n"
                                 "..#####...\n"
                                 "...###....\n"
                                 "....#.....\n"
                                 "..........\n"
                                 "..........\n"),
            std::string::npos)
      << Read("10.pics");
}

TEST_F(ImportCommandTest, SkipsRepeatsMirrorsAndRepeatedNames) {
  // The exclude file holds the F; the list then tries that grid again, its mirror
  // image, one name twice and one grid twice.
  ASSERT_EQ(
      Run({"--size", "7", "--set", "fx=" + kFixtures, "--out", Path("first.pics"), "fx:f-letter"}),
      0);
  // The F flipped left to right: the stem is at x 40 to 50 and the middle bar runs from x 20 to
  // the stem.
  Write("mirror.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 50 50'>"
        "<rect x='40' width='10' height='50'/><rect width='50' height='10'/><rect x='20' y='20' "
        "width='30' "
        "height='10'/></svg>");
  Write("pictures.list", "fx:f-letter\n" + Path("mirror.svg") +
                             "\nfx:wide-t name=tee\nfx:heart name=tee\nfx:wide-t\n");
  EXPECT_EQ(Run({"--size", "7", "--set", "fx=" + kFixtures, "--exclude", Path("first.pics"),
                 "--list", Path("pictures.list"), "--out", Path("second.pics")}),
            1);
  EXPECT_NE(errors_.find("grid already used"), std::string::npos) << errors_;
  EXPECT_NE(errors_.find("mirror of a grid already used"), std::string::npos) << errors_;
  EXPECT_NE(errors_.find("name \"tee\" already used"), std::string::npos) << errors_;
  EXPECT_NE(errors_.find(":5: fx:wide-t: rejected: grid already used"), std::string::npos)
      << errors_;
  const std::string text = Read("second.pics");
  EXPECT_NE(text.find("= tee | fx:wide-t"), std::string::npos) << text;
  EXPECT_EQ(text.find("= f-letter"), std::string::npos) << text;
  // The heart's grid is new, so the name clash alone is enough to keep it out.
  EXPECT_EQ(text.find("heart"), std::string::npos) << text;
}

TEST_F(ImportCommandTest, LimitStopsAtTheNumberNeeded) {
  // The absent icon comes straight after the first good one. Trying it would give status 1, so
  // status 0 shows that reading stopped once the limit was met.
  Write("pictures.list", "fx:f-letter\nfx:absent\nfx:wide-t\n");
  EXPECT_EQ(Run({"--size", "5", "--limit", "1", "--set", "fx=" + kFixtures, "--list",
                 Path("pictures.list"), "--out", Path("5.pics")}),
            0)
      << "the spares after the first are never looked at: " << errors_;
  const std::string text = Read("5.pics");
  EXPECT_NE(text.find("= f-letter"), std::string::npos);
  EXPECT_EQ(text.find("= wide-t"), std::string::npos);
}

TEST_F(ImportCommandTest, RejectedPicturesAreNamedAndTheRestStillWritten) {
  Write("pictures.list", "fx:absent\nfx:f-letter\n");
  EXPECT_EQ(Run({"--size", "5", "--set", "fx=" + kFixtures, "--list", Path("pictures.list"),
                 "--out", Path("5.pics"), "--sheet", Path("sheet.png")}),
            1);
  // The message gives the list file and the entry's line, counted from 1. The pictures and the
  // sheet are still written although the status is 1.
  EXPECT_NE(errors_.find("pictures.list:1: fx:absent"), std::string::npos) << errors_;
  EXPECT_NE(Read("5.pics").find("= f-letter"), std::string::npos);
  EXPECT_GT(fs::file_size(Path("sheet.png")), 0u);
}

TEST_F(ImportCommandTest, UsageAndInputErrorsExitWithTwo) {
  Write("bad.list", "mdi:cat colour=red\n");
  // No test here creates x.svg, and a picture that cannot be loaded gives status 1, so the 2
  // expected below must come from checks made before pictures are loaded. Size 4 is refused, while
  // 5 is used successfully above.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--size", "4", "x.svg"},
      {"--size", "abc", "x.svg"},
      {"--size", "10"},
      {"--size", "10", "--thresholds", "2", "x.svg"},
      {"--size", "10", "--set", "noequals", "x.svg"},
      {"--size", "10", "--bogus", "x.svg"},
      {"--size", "10", "--list", Path("absent.list")},
      {"--size", "10", "--list", Path("bad.list")},
      {"--size", "10", "--exclude", Path("absent.pics"), "x.svg"},
      {"--size", "10", "--name", "a", "x.svg", "y.svg"},
      {"--size", "10", "--limit", "0", "x.svg"},
      {"--size"},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_EQ(Run(args), 2) << joined;
    EXPECT_FALSE(errors_.empty()) << joined;
  }
}

TEST_F(ImportCommandTest, HelpSucceeds) {
  ::testing::internal::CaptureStdout();
  // Help needs no --size or picture, and its text goes to stdout, not to the stderr that Run
  // captures.
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("usage: nonogram-levels import"),
            std::string::npos);
}

}  // namespace
