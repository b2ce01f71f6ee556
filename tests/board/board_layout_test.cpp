// The play screen's layout on every screen shape from 4:3 to 21:9 in both orientations, at
// every board size: the title, the board, the tool buttons and the back button are all fully
// on screen and the back button overlaps nothing. In a small window every grid line still
// shows.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "automation/object_description.h"
#include "board_scene_fixture.h"
#include "platform/picture.h"
#include "platform/text/font_library.h"

namespace {

struct Rect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
  void Add(const Rect& r) {
    if (r.empty) return;
    if (empty) {
      *this = r;
      return;
    }
    x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0);
    x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
  }
  bool Overlaps(const Rect& r) const {
    return !empty && !r.empty && x0 < r.x1 && r.x0 < x1 && y0 < r.y1 && r.y0 < y1;
  }
  bool Inside(float w, float h) const {
    return empty || (x0 >= -0.5f && y0 >= -0.5f && x1 <= w + 0.5f && y1 <= h + 0.5f);
  }
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "[" << r.x0 << ", " << r.y0 << ", " << r.x1 << ", " << r.y1 << "]";
}

class BoardLayout : public board_test::BoardScene {
 protected:
  void SetUp() override {
    BoardScene::SetUp();
    std::string error;
    ASSERT_EQ(fonts.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts", &error), 2)
        << error;
  }
  // What an object draws, on screen.
  Rect Drawn(const platform::SceneObject* o) {
    Rect r;
    if (o == nullptr) return r;
    const nlohmann::json j =
        nlohmann::json::parse(automation::DescribeObject(*o, engine->MainCamera(), &fonts));
    if (j.contains("bounds")) {
      const auto& b = j["bounds"];
      r = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>(), false};
    }
    return r;
  }
  // What an object and everything under it draws.
  Rect DrawnTree(const platform::SceneObject* o) {
    Rect r = Drawn(o);
    if (o != nullptr) {
      for (const platform::SceneObject* child : o->Children()) r.Add(DrawnTree(child));
    }
    return r;
  }
  void ForEveryLayout(const std::function<void(board::Grid&, float, float)>& check);
  platform::text::FontLibrary fonts;
};

// Every screen shape from 4:3 to 21:9, both orientations, at every board size.
void BoardLayout::ForEveryLayout(const std::function<void(board::Grid&, float, float)>& check) {
  struct Screen {
    int w, h;
  };
  const std::vector<Screen> screens = {
      {1080, 1920}, {1920, 1080}, {2048, 1536}, {1536, 2048}, {2520, 1080},
      {1080, 2520}, {1920, 1200}, {1200, 1920}, {1440, 1080}, {1080, 1440},
  };
  for (const Screen& s : screens) {
    for (const char* level : {"b5", "b10", "b15", "b20"}) {
      SCOPED_TRACE(std::string(level) + " on " + std::to_string(s.w) + "x" + std::to_string(s.h));
      backend->SetScreenSize(s.w, s.h);
      backend->SetOrientation(s.w > s.h ? platform::ScreenOrientation::LandscapeLeft
                                        : platform::ScreenOrientation::Portrait);
      Open(level);
      backend->RunFrames(1);
      check(Board(), static_cast<float>(s.w), static_cast<float>(s.h));
    }
  }
}

TEST_F(BoardLayout, TheLevelTitleIsWhollyOnScreenAboveTheBoard) {
  ForEveryLayout([this](board::Grid& g, float w, float h) {
    const Rect title = DrawnTree(g.LevelText);
    const Rect board = Drawn(g.GridBlackBorder);
    ASSERT_FALSE(title.empty);
    EXPECT_TRUE(title.Inside(w, h)) << "title " << title;
    EXPECT_TRUE(board.Inside(w, h)) << "board " << board;
    EXPECT_FALSE(title.Overlaps(board)) << "title " << title << " board " << board;
  });
}

TEST_F(BoardLayout, TheBackButtonOverlapsNeitherTheBoardNorItsButtons) {
  ForEveryLayout([this](board::Grid& g, float w, float h) {
    const Rect board = Drawn(g.GridBlackBorder);
    const Rect title = DrawnTree(g.LevelText);
    const Rect back = DrawnTree(Find("BackButton"));
    ASSERT_FALSE(back.empty);
    EXPECT_TRUE(back.Inside(w, h)) << "back " << back;
    EXPECT_FALSE(back.Overlaps(board)) << "back " << back << " board " << board;
    EXPECT_FALSE(back.Overlaps(title)) << "back " << back << " title " << title;
    for (const platform::SceneObject* tool :
         {g.ButtonFillObject, g.ButtonXObject, g.UndoButtonObject}) {
      const Rect r = DrawnTree(tool);
      EXPECT_TRUE(r.Inside(w, h)) << tool->Name() << " " << r;
      EXPECT_FALSE(back.Overlaps(r)) << "back " << back << " " << tool->Name() << " " << r;
      EXPECT_FALSE(board.Overlaps(r)) << "board " << board << " " << tool->Name() << " " << r;
    }
  });
}

// A desktop window of 337x600 puts about ten pixels on a cell of a 20x20 board, so a thin
// grid line (0.06 units) is well under a pixel wide. Each line is looked for where it crosses
// the middle of every row (or column) of cells: the pixel under its middle must show the
// line's colour, not the band behind it.
TEST_F(BoardLayout, EveryGridLineShowsAcrossEveryCellInASmallWindow) {
  struct Case {
    const char* level;
    int w, h;
  };
  for (const Case& c : {Case{"b20", 337, 600}, Case{"b15", 337, 600}, Case{"b20", 600, 337},
                        Case{"b10", 240, 320}}) {
    SCOPED_TRACE(std::string(c.level) + " on " + std::to_string(c.w) + "x" + std::to_string(c.h));
    backend->SetScreenSize(c.w, c.h);
    backend->SetOrientation(c.w > c.h ? platform::ScreenOrientation::LandscapeLeft
                                      : platform::ScreenOrientation::Portrait);
    Open(c.level);
    backend->RunFrames(1);
    board::Grid& g = Board();
    const platform::Picture& shot = backend->RenderScreen();
    const auto shows = [&](const platform::SceneObject* line, int x, int y) {
      const platform::Color32 want = platform::ToColor32(line->GetSprite()->Color());
      const platform::Color32 got = shot.GetPixel(x, y);
      return std::abs(got.r - want.r) <= 8 && std::abs(got.g - want.g) <= 8 &&
             std::abs(got.b - want.b) <= 8;
    };
    // The screen pixel under the middle of a line object (placed at its top-left corner and
    // stretched by its scale).
    const auto middle = [&](const platform::SceneObject* line) {
      const platform::Vec3 p = line->Position();
      const platform::Vec3 s = line->WorldScale();
      const platform::Vec2 m = ToScreen({p.x + s.x / 2, p.y - s.y / 2});
      return std::pair<int, int>{static_cast<int>(std::floor(m.x)),
                                 static_cast<int>(std::floor(m.y))};
    };
    ASSERT_EQ(static_cast<int>(g.ColumnLines.size()), g.W() + 1);
    ASSERT_EQ(static_cast<int>(g.RowLines.size()), g.H() + 1);
    for (int j = 0; j <= g.W(); ++j) {
      const int x = middle(g.ColumnLines[static_cast<std::size_t>(j)]).first;
      int seen = 0;
      for (int r = 0; r < g.H(); ++r) {
        const int y = static_cast<int>(std::floor(ToScreen(CellCentre(0, r)).y));
        seen += shows(g.ColumnLines[static_cast<std::size_t>(j)], x, y);
      }
      EXPECT_EQ(seen, g.H()) << "vertical line " << j << " at x " << x;
    }
    for (int j = 0; j <= g.H(); ++j) {
      const int y = middle(g.RowLines[static_cast<std::size_t>(j)]).second;
      int seen = 0;
      for (int col = 0; col < g.W(); ++col) {
        const int x = static_cast<int>(std::floor(ToScreen(CellCentre(col, 0)).x));
        seen += shows(g.RowLines[static_cast<std::size_t>(j)], x, y);
      }
      EXPECT_EQ(seen, g.W()) << "horizontal line " << j << " at y " << y;
    }
  }
}

}  // namespace
