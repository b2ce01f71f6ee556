/*
 * Tests the steps that turn a picture into ink coverage, from 0 for paper to 1 for full ink, read
 * by column and row from the top left. SVG rendering, PNG reading and icon sets are tested alone
 * first, then through PictureSources, which picks the source from the request and fits the picture
 * to the puzzle size. A failure gives an empty result and a reason in the error string; the SVG
 * and icon set tests also pass null where no reason is wanted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "coverage.h"
#include "iconify_set.h"
#include "picture_sources.h"
#include "png_read.h"
#include "svg_render.h"

namespace nonogram::import {
namespace {

const std::string kFixtures = IMPORT_FIXTURES;

// Files from all tests here share the temp directory and one prefix, so a name must be used only
// once. An existing file is overwritten.
std::string TempFile(const std::string& name, const std::string& bytes) {
  const auto path = std::filesystem::temp_directory_path() / ("import_test_" + name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

TEST(RenderSvg, CurrentColorInksAndTransparencyDoesNot) {
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 2 1'>"
      "<rect width='1' height='1' fill='currentColor'/></svg>";
  std::string error;
  const auto image = RenderSvg(svg, 40, &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 40);
  // A 2:1 view box fits the square's width and is centred vertically.
  EXPECT_NEAR(image->At(5, 20), 1.0f, 0.01f);
  // One unit is 40 / 2 = 20 pixels, so the ink covers columns 0 to 19 of rows 10 to 29. Column 35
  // is in the transparent half and row 2 lies above the drawing.
  EXPECT_NEAR(image->At(35, 20), 0.0f, 0.01f);
  EXPECT_NEAR(image->At(5, 2), 0.0f, 0.01f);
}

TEST(RenderSvg, LightColoursCarryLessInkThanDarkOnes) {
  const std::string svg =
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 2 1'>"
      "<rect width='1' height='1' fill='#ffffff'/><rect x='1' width='1' height='1' "
      "fill='#808080'/></svg>";
  const auto image = RenderSvg(svg, 20, nullptr);
  ASSERT_TRUE(image);
  EXPECT_NEAR(image->At(5, 10), 0.0f, 0.01f);
  // Ink is the darkness of the colour: 0x80 is 128, and 1 - 128 / 255 is about 0.498.
  EXPECT_NEAR(image->At(15, 10), 0.5f, 0.03f);
}

TEST(RenderSvg, BadDocumentsFailWithAReason) {
  for (const std::string bad :
       {"", "not svg at all", "<svg xmlns='http://www.w3.org/2000/svg'><rect"}) {
    std::string error;
    EXPECT_FALSE(RenderSvg(bad, 32, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // A size of 0 is refused even for a well-formed document, and a null error pointer is accepted
  // on failure.
  EXPECT_FALSE(RenderSvg("<svg xmlns='http://www.w3.org/2000/svg'/>", 0, nullptr));
}

TEST(ReadPng, ReadsPixelArtAtItsOwnSize) {
  std::string error;
  const auto art = ReadPng(kFixtures + "/heart.png", &error);
  ASSERT_TRUE(art) << error;
  EXPECT_EQ(art->width, 7);
  EXPECT_EQ(art->height, 6);
  // The pixel is not black, so it carries less than full ink; it only has to pass the usual 0.50
  // threshold.
  EXPECT_GT(art->At(1, 0), 0.5f);        // dark red heart pixel
  EXPECT_FLOAT_EQ(art->At(0, 0), 0.0f);  // transparent
  EXPECT_FLOAT_EQ(art->At(6, 5), 0.0f);  // opaque white is paper
}

TEST(ReadPng, BadFilesFailWithAReason) {
  std::string png;
  {
    std::ifstream in(kFixtures + "/heart.png", std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Forty bytes hold the PNG signature and header chunk (8 + 25 = 33) but break off in the next
  // chunk. The corrupt copy keeps its length and has bytes 50 to 79 overwritten, so the fixture
  // must be at least 80 bytes long.
  const std::string cases[] = {
      TempFile("missing.png", "") + ".absent",
      TempFile("text.png", "this is not a png"),
      TempFile("truncated.png", png.substr(0, 40)),
      TempFile("corrupt.png", png.substr(0, 50) + std::string(30, '\x7f') + png.substr(80)),
  };
  for (const std::string& path : cases) {
    std::string error;
    EXPECT_FALSE(ReadPng(path, &error)) << path;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}

// "block" takes its size from the set, "wide" overrides only the width and "broken" has no body.
// The aliases are a plain one, one with a rotation and one that names itself.
constexpr const char* kIconSet = R"({
  "prefix": "t", "width": 10, "height": 10,
  "icons": {
    "block": {"body": "<rect width='10' height='10' fill='currentColor'/>"},
    "wide": {"body": "<rect width='20' height='5'/>", "width": 20},
    "broken": {"width": 4}
  },
  "aliases": {
    "square": {"parent": "block"},
    "turned": {"parent": "block", "rotate": 1},
    "loop": {"parent": "loop"}
  }
})";

TEST(IconifySet, BuildsADocumentPerIconAndFollowsAliases) {
  std::string error;
  const auto set = IconifySet::Parse(kIconSet, &error);
  ASSERT_TRUE(set) << error;
  const auto block = set->Svg("block");
  ASSERT_TRUE(block);
  EXPECT_NE(block->find("viewBox=\"0 0 10 10\""), std::string::npos) << *block;
  // Width 20 comes from the icon and height 10 from the set's default.
  EXPECT_NE(set->Svg("wide")->find("viewBox=\"0 0 20 10\""), std::string::npos);
  EXPECT_EQ(set->Svg("square"), block);
  // Aliases are left out although Svg resolves them, and so is the icon without a body.
  EXPECT_EQ(set->Names(), (std::vector<std::string>{"block", "wide"}));
}

TEST(IconifySet, MissingOrUnsupportedIconsAreAbsentNotWrong) {
  const auto set = IconifySet::Parse(kIconSet, nullptr);
  ASSERT_TRUE(set);
  // The rotated alias is reported as absent instead of being drawn unrotated, and following the
  // alias that names itself has to end.
  for (const char* name : {"nothing", "broken", "turned", "loop"})
    EXPECT_FALSE(set->Svg(name)) << name;
}

TEST(IconifySet, MalformedFilesAreRefused) {
  // The cases are empty text, JSON that is not an object, icons of the wrong type, no icons at
  // all, and text that breaks off.
  for (const char* text : {"", "[1,2]", "{\"icons\": 3}", "{\"prefix\": \"x\"}", "{\"icons\": {"}) {
    std::string error;
    EXPECT_FALSE(IconifySet::Parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  std::string error;
  EXPECT_FALSE(IconifySet::Load(kFixtures + "/no-such-set.json", &error));
  EXPECT_NE(error.find("no-such-set.json"), std::string::npos);
}

TEST(PictureNameFrom, MakesAValidPictureName) {
  // Folders and extension are dropped, letters are lowercased, runs of other characters become one
  // hyphen and outer hyphens are trimmed. "###" leaves nothing, so a fixed name stands in.
  const std::pair<const char*, const char*> cases[] = {
      {"anchor", "anchor"},
      {"Sailing_Boat.svg", "sailing-boat"},
      {"dir/sub/Heart.png", "heart"},
      {"a--b__c", "a-b-c"},
      {"--x--", "x"},
      {"###", "picture"},
  };
  for (const auto& [icon, name] : cases) EXPECT_EQ(PictureNameFrom(icon), name) << icon;
}

TEST(PictureSources, LoadsFromASetOfFilesAndReportsWhatIsMissing) {
  PictureSources sources;
  sources.Add("fx", kFixtures);
  std::string error;
  PictureRequest request;
  request.set = "fx";
  request.icon = "f-letter";
  const auto coverage = sources.Load(request, 5, &error);
  ASSERT_TRUE(coverage) << error;
  // At size 5 the F has one cell per unit: (0, 4) is the foot of the stem and (4, 4) is the empty
  // corner beside it.
  EXPECT_NEAR(coverage->At(0, 4), 1.0f, 0.01f);
  EXPECT_NEAR(coverage->At(4, 4), 0.0f, 0.01f);

  request.icon = "absent";
  EXPECT_FALSE(sources.Load(request, 5, &error));
  // In a set made from a folder, an icon is looked up as its name plus ".svg".
  EXPECT_NE(error.find("absent.svg"), std::string::npos) << error;

  request.set = "unknown";
  EXPECT_FALSE(sources.Load(request, 5, &error));
  EXPECT_NE(error.find("unknown set"), std::string::npos) << error;

  // Set and icon go back to values that loaded above, so only the margin can cause the failure: 3
  // cells on both sides need 6 of the 5.
  request.set = "fx";
  request.icon = "f-letter";
  request.margin = 3;
  EXPECT_FALSE(sources.Load(request, 5, &error)) << "a margin that leaves no room";
}

TEST(PictureSources, BlankPicturesAreRefused) {
  const std::string path =
      TempFile("blank.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'/>");
  PictureSources sources;
  PictureRequest request;
  request.icon = path;
  std::string error;
  EXPECT_FALSE(sources.Load(request, 10, &error));
  EXPECT_EQ(error, "blank picture");
  // A pixel grid must give the same answer for a picture without ink as the usual fitting does.
  request.pixel_grid = 4;
  EXPECT_FALSE(sources.Load(request, 10, &error));
  EXPECT_EQ(error, "blank picture");
}

TEST(PictureSources, PixelGridSvgKeepsItsGrid) {
  // A 3x2 block on a 24-unit grid lands as exactly 3x2 cells, centred.
  const std::string path = TempFile("pixels.svg",
                                    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 24 "
                                    "24'><rect x='5' y='7' width='3' height='2'/></svg>");
  PictureSources sources;
  PictureRequest request;
  request.icon = path;
  request.pixel_grid = 24;
  std::string error;
  const auto coverage = sources.Load(request, 10, &error);
  ASSERT_TRUE(coverage) << error;
  float total = 0.0f;
  for (float v : coverage->value) total += v;
  // Six full cells and no partly covered ones: 3 * 2 = 6. The two cells checked next are opposite
  // corners of the block, columns 3 to 5 and rows 4 to 5.
  EXPECT_NEAR(total, 6.0f, 0.01f);
  EXPECT_NEAR(coverage->At(3, 4), 1.0f, 0.01f);  // left = (10 - 3) / 2, top = (10 - 2) / 2
  EXPECT_NEAR(coverage->At(5, 5), 1.0f, 0.01f);
}

}  // namespace
}  // namespace nonogram::import
