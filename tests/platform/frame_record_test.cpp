// A frame that shows what the last drawn one showed is not drawn again; any visible change,
// including a picture changed in place and a text whose characters were reused, is drawn.
#include "platform/frame_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using platform::FrameRecord;
using platform::RenderCommand;
using platform::RenderList;
using platform::RenderQuad;
using platform::RenderText;

struct Scene {
  platform::Picture picture{2, 2};
  std::string words = "ROW 1";
  RenderList list;

  Scene() {
    RenderQuad quad;
    quad.picture = &picture;
    quad.corners[2] = {1.0f, 1.0f};
    list.quads.push_back(quad);
    RenderText text;
    text.font = "default";
    text.text = words;
    list.texts.push_back(text);
    list.commands.push_back({RenderCommand::Kind::Quad, 0, 0, 1, false});
    list.commands.push_back({RenderCommand::Kind::Text, 0, 1, 2, false});
  }
};

TEST(FrameRecord, OnlyAnUnchangedFrameRepeats) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    bool repeats;
  };
  const Case cases[] = {
      {"nothing", [](Scene&) {}, true},
      {"a tint", [](Scene& s) { s.list.quads[0].tint.a = 0.5f; }, false},
      {"a corner", [](Scene& s) { s.list.quads[0].corners[1].x = 0.25f; }, false},
      // The board's fit is worked out anew each frame; a wobble far below a pixel is no change.
      {"a corner's last bits", [](Scene& s) { s.list.quads[0].corners[2].x += 1e-7f; }, true},
      {"a picture changed in place", [](Scene& s) { s.picture.Apply(); }, false},
      // Same length, same place in memory: only the characters tell.
      {"a text's characters", [](Scene& s) { s.words[4] = '2'; }, false},
      {"a drawing order", [](Scene& s) { s.list.commands[1].order = 0; }, false},
      {"the screen size", [](Scene& s) { s.list.camera.SetScreenSize(10, 10); }, false},
      {"one quad more", [](Scene& s) { s.list.quads.push_back({}); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    FrameRecord record;
    EXPECT_FALSE(record.Repeats(scene.list, 1)) << "the first frame is always drawn";
    EXPECT_TRUE(record.Repeats(scene.list, 1));
    c.change(scene);
    scene.list.texts[0].text = scene.words;
    EXPECT_EQ(record.Repeats(scene.list, 1), c.repeats);
    EXPECT_TRUE(record.Repeats(scene.list, 1)) << "the changed frame is the one remembered";
  }
}

TEST(FrameRecord, ANewSceneAndForgettingDrawAgain) {
  Scene scene;
  FrameRecord record;
  EXPECT_FALSE(record.Repeats(scene.list, 1));
  EXPECT_FALSE(record.Repeats(scene.list, 2));
  record.Forget();
  EXPECT_FALSE(record.Repeats(scene.list, 2));
  EXPECT_TRUE(record.Repeats(scene.list, 2));
}

}  // namespace
