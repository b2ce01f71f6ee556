// A 20x20 level of the shipped set with a finger stroking across a row, every frame through
// the browser's path: touch events -> WebInput -> platform::Frame -> the render list's texts
// placed as the WebGL renderer places them. Time per frame and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "app/level_command_line.h"
#include "app/options.h"
#include "app/register.h"
#include "automation/board_cells.h"
#include "automation/object_description.h"
#include "automation/registration.h"
#include "platform/engine.h"
#include "platform/frame_step.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/render_list.h"
#include "platform/sdl/text_placement.h"
#include "platform/services.h"
#include "platform/text/font_library.h"
#include "platform/text_resources.h"
#include "platform/web/web_input.h"
#include "tests/support/allocation_counter.h"

namespace {

constexpr float kRatio = 3.0f;  // a phone's device pixels per CSS pixel
constexpr int kWidth = 1170;
constexpr int kHeight = 2532;

// The WebGL renderer's work that is not GL: every text run placed.
class PlacingOutput : public platform::FrameOutput {
 public:
  explicit PlacingOutput(platform::text::FontLibrary& fonts) : placer_(&fonts) {}
  void PlaySounds(const platform::SoundQueue&) override {}
  void Draw(const platform::RenderList& frame, std::uint64_t) override {
    for (const platform::RenderText& run : frame.texts) {
      glyphs_ += placer_.Place(frame.camera, run).size();
    }
  }
  std::size_t glyphs_ = 0;

 private:
  platform::sdl::TextPlacer placer_;
};

void BM_BrowserFrameMovingStroke(benchmark::State& state) {
  platform::MemoryLog log;
  platform::MemoryPreferenceStore prefs;
  prefs.SetInt("SoundsOn", 0);
  platform::FileTextResources texts(std::string(NONOGRAM_DATA_DIR) + "/levels");
  platform::Engine engine(NONOGRAM_DATA_DIR, log);
  engine.Resources().SetTextResources(&texts);
  platform::GetServices() = {&prefs, &texts, &log, &engine.GetDevice(), &engine};
  automation::CommandRegistry commands;
  automation::Registration registration{engine.Behaviours(), commands};
  app::RegisterEveryFolder(registration);
  app::Options options;
  options.level = "o20-toaster-oven";
  std::string error;
  if (!engine.StartScene(app::OpenCommandLineLevel(options, prefs, "MainMenu", error))) {
    for (const std::string& m : log.Messages()) error += "; " + m;
    state.SkipWithError(("cannot open the level: " + error).c_str());
    return;
  }
  platform::text::FontLibrary fonts;
  fonts.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts");
  fonts.SetDefaultFont("DejaVuSans");
  PlacingOutput output(fonts);
  platform::web::WebInput input;
  input.SetScale(kRatio, static_cast<float>(kHeight));
  engine.MainCamera().SetScreenSize(kWidth, kHeight);
  for (int i = 0; i < 3; ++i) platform::Frame(engine, input.NextFrame(1.0f / 60.0f), output);

  // Row 10's cell centres, in CSS pixels (from the top-left) as touch events give them.
  const automation::BoardCells* board = automation::FindBoardCells(engine);
  if (board == nullptr) {
    state.SkipWithError("no board");
    return;
  }
  float xs[20];
  float y = 0.0f;
  for (int c = 0; c < 20; ++c) {
    const platform::Vec2 world = board->CellWorldCentre(c, 10).value_or(platform::Vec2{});
    const platform::Vec3 screen = engine.MainCamera().WorldToScreen({world.x, world.y, 0.0f});
    xs[c] = screen.x / kRatio;
    y = (static_cast<float>(kHeight) - screen.y) / kRatio;
  }
  input.TouchStart(1, xs[0], y);
  platform::Frame(engine, input.NextFrame(1.0f / 60.0f), output);
  int c = 0, step = 1;
  const auto frame = [&] {
    input.TouchMove(1, xs[c], y);
    c += step;
    if (c == 19 || c == 0) step = -step;
    platform::Frame(engine, input.NextFrame(1.0f / 60.0f), output);
  };
  for (int i = 0; i < 120; ++i) frame();  // glyphs rasterised, animations under way
  const std::uint64_t before = heap::AllocationCount();
  std::size_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(heap::AllocationCount() - before) / static_cast<double>(frames);
  state.counters["glyphs/frame"] =
      static_cast<double>(output.glyphs_) / static_cast<double>(frames + 123);
  platform::GetServices() = {};
}
BENCHMARK(BM_BrowserFrameMovingStroke);

}  // namespace

BENCHMARK_MAIN();
