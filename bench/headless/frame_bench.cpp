// The frame benchmark: a scene of 2,000 sprites and 200 texts, half of them moving or
// recolouring every frame, run by the engine and rendered in software at 1080x1920.
// Reports the time per frame and the heap allocations per steady frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/register.h"
#include "platform/engine.h"
#include "platform/headless/software_renderer.h"
#include "platform/log.h"
#include "platform/sprite.h"
#include "platform/text/font_library.h"
#include "tests/support/allocation_counter.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kTexts = 200;
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 1920;
// Half the visible height in world units: 1920 / (2 * 9.6) = 100.
constexpr float kCameraSize = 9.6f;  // 100 pixels per world unit

// A round-cornered tile with soft edges, so the blend path is exercised, not only copies.
std::shared_ptr<platform::Picture> MakeTilePicture(platform::FilterMode filter) {
  auto picture = std::make_shared<platform::Picture>(64, 64, filter);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // d is the pixel centre's distance from a box of half side 22, less the corner radius of 8;
      // alpha falls from 1 to 0 as d goes from -0.5 to 0.5. On a straight side x = 61 gives d =
      // -0.5 and alpha 255, and x = 62 gives d = 0.5 and alpha 0. The partial values come at the
      // corners: pixel (59, 59) has dx = dy = 5.5, d = -0.22 and alpha 184.
      const float dx = std::fabs(x + 0.5f - 32.0f) - 22.0f;
      const float dy = std::fabs(y + 0.5f - 32.0f) - 22.0f;
      const float d = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) - 8.0f;
      const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
      picture->SetPixel(x, y, platform::Color32{255, 255, 255, static_cast<std::uint8_t>(a * 255)});
    }
  }
  return picture;
}

// Moves every second sprite and text on a circle and recolours every other second one.
class Churn : public platform::Behaviour {
 public:
  std::vector<platform::SceneObject*> moving;
  // home[i] is the circle centre of moving[i], so the two lists must grow together; Update checks
  // only the length of moving.
  std::vector<platform::Vec3> home;
  std::vector<platform::SceneObject*> recolouring;

  // Positions are computed from home and the time, not from the last position, so rounding errors
  // do not add up and objects stay 0.3 units (30 pixels) from home.
  void Update() override {
    const float t = static_cast<float>(Engine().Time());
    for (std::size_t i = 0; i < moving.size(); ++i) {
      const float phase = t * 2.0f + static_cast<float>(i) * 0.37f;
      moving[i]->SetLocalPosition(
          {home[i].x + 0.3f * std::cos(phase), home[i].y + 0.3f * std::sin(phase), 0.0f});
    }
    for (std::size_t i = 0; i < recolouring.size(); ++i) {
      const float v = 0.5f + 0.5f * std::sin(t * 3.0f + static_cast<float>(i));
      const platform::Color c{v, 1.0f - v, 0.6f, 1.0f};
      // The list mixes sprites and texts, so both getters are tried and a null result is skipped.
      if (auto* s = recolouring[i]->GetSprite()) s->SetColor(c);
      if (auto* text = recolouring[i]->GetText()) text->SetColor(c);
    }
  }
};

// Members are built in the order written and destroyed in reverse. log must stay above engine, and
// fonts above renderer, because the later member is constructed from the earlier one.
struct Fixture {
  platform::MemoryLog log;
  platform::Engine engine{NONOGRAM_DATA_DIR, log};
  platform::text::FontLibrary fonts;
  platform::headless::SoftwareRenderer renderer{&fonts};
  platform::Picture screen{kScreenWidth, kScreenHeight};
  platform::InputSnapshot input;

  Fixture() {
    fonts.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts");
    fonts.SetDefaultFont("DejaVuSans");
    engine.MainCamera().SetScreenSize(kScreenWidth, kScreenHeight);
    engine.StartScene(platform::SceneDescription{}, "Bench");
    engine.MainCamera().SetOrthographicSize(kCameraSize);
    engine.MainCamera().SetPosition({0.0f, 0.0f, -10.0f});

    auto nearest = platform::MakeSprite(MakeTilePicture(platform::FilterMode::Nearest),
                                        platform::Vec2{0.5f, 0.5f}, 100.0f, "tile");
    auto smooth = platform::MakeSprite(MakeTilePicture(platform::FilterMode::Bilinear),
                                       platform::Vec2{0.5f, 0.5f}, 100.0f, "smooth");
    platform::SceneObject& root = engine.CreateObject("Churn");
    auto churn = std::make_unique<Churn>();
    // Kept because churn gives up ownership at the end of the setup; the loops below fill the
    // lists through this pointer.
    Churn* c = churn.get();

    // The float operand comes first, so nothing is cut by integer division: 9.6 * 1080 / 1920 =
    // 5.4, while 1080 / 1920 alone would be 0.
    const float halfWidth = kCameraSize * kScreenWidth / kScreenHeight;
    for (int i = 0; i < kSprites; ++i) {
      platform::SceneObject& o = engine.CreateObject("Sprite" + std::to_string(i));
      // 40 columns by 50 rows. Dividing by 39 and 49 puts the outer centres on the screen edges,
      // so those tiles are partly clipped: sprite 1999 is column 39, row 49, at (5.4, 9.6).
      const float x = -halfWidth + 2.0f * halfWidth * static_cast<float>(i % 40) / 39.0f;
      const float y = -kCameraSize + 2.0f * kCameraSize * static_cast<float>(i / 40) / 49.0f;
      o.SetLocalPosition({x, y, 0.0f});
      // 40 to 56 pixels across; every fourth sprite is scaled smoothly.
      const float scale = 0.625f + 0.25f * static_cast<float>(i % 3) / 2.0f;
      o.SetLocalScale({scale, scale, 1.0f});
      platform::SpriteRenderer& s = o.AddSprite();
      s.SetSprite(i % 4 == 0 ? smooth : nearest);
      // Update sets alpha to 1 on recoloured sprites, so a translucent one in that list, such as i
      // = 5, turns opaque during warm-up.
      s.SetColor({0.9f, 0.5f, 0.4f, i % 5 == 0 ? 0.6f : 1.0f});
      s.SetOrder(i % 7);
      // Even indices move (1,000 sprites), i % 4 == 1 recolours (500) and i % 4 == 3 stays as
      // built (500). The smooth sprites, i % 4 == 0, are therefore all moving ones.
      if (i % 2 == 0) {
        c->moving.push_back(&o);
        c->home.push_back(o.LocalPosition());
      } else if (i % 4 == 1) {
        c->recolouring.push_back(&o);
      }
    }
    for (int i = 0; i < kTexts; ++i) {
      platform::SceneObject& o = engine.CreateObject("Text" + std::to_string(i));
      // Ten columns from -4.2 to 4.2 and twenty rows from -9.1 to 9.1, inset from the screen edges
      // by 1.2 and 0.5 units.
      const float x =
          -halfWidth + 1.2f + 2.0f * (halfWidth - 1.2f) * static_cast<float>(i % 10) / 9.0f;
      const float y =
          -kCameraSize + 0.5f + 2.0f * (kCameraSize - 0.5f) * static_cast<float>(i / 10) / 19.0f;
      o.SetLocalPosition({x, y, 0.0f});
      platform::TextRenderer& t = o.AddText();
      t.SetText("Level " + std::to_string(i + 1));
      t.SetFont(i % 2 ? "DejaVuSans-Bold" : "DejaVuSans");
      t.SetSize(0.4f);
      t.SetOrder(10);
      if (i % 2 == 0) {
        c->moving.push_back(&o);
        c->home.push_back(o.LocalPosition());
      } else if (i % 4 == 1) {
        c->recolouring.push_back(&o);
      }
    }
    root.AddBehaviour(std::move(churn), "Churn");
    input.deltaTime = 1.0f / 60.0f;
    // Warm up: behaviours start, render list and glyph caches reach their steady size.
    for (int i = 0; i < 5; ++i) Frame(true, true);
  }

  // With runEngine false the renderer redraws the last frame the engine produced, which is the
  // fifth warm-up frame in the render-only benchmark. At least one RunFrame must therefore come
  // first.
  void Frame(bool runEngine, bool render) {
    if (runEngine) engine.RunFrame(input);
    if (render) renderer.Render(engine.Frame(), screen);
  }
};

void Run(benchmark::State& state, bool runEngine, bool render) {
  Fixture fixture;
  // Read after the fixture is built, so scene setup and warm-up are not counted.
  const std::uint64_t before = heap::AllocationCount();
  for (auto _ : state) {
    fixture.Frame(runEngine, render);
    benchmark::DoNotOptimize(fixture.screen.Pixels().data());
  }
  // Read before the counters are filled, since adding entries to state.counters can allocate too.
  const std::uint64_t allocations = heap::AllocationCount() - before;
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["quads"] = static_cast<double>(fixture.engine.Frame().quads.size());
  state.counters["texts"] = static_cast<double>(fixture.engine.Frame().texts.size());
  // Pixels the quads cover (before clipping), to compare runs with other scenes.
  double area = 0;
  for (const auto& q : fixture.engine.Frame().quads) {
    // Corners 0 and 2 are taken as opposite corners of an unrotated quad, so a tile 40 pixels
    // across adds 1,600. The sign of each difference depends on the corner order, hence the fabs.
    auto a = fixture.engine.MainCamera().WorldToScreen({q.corners[0].x, q.corners[0].y, 0});
    auto b = fixture.engine.MainCamera().WorldToScreen({q.corners[2].x, q.corners[2].y, 0});
    area += std::fabs((b.x - a.x) * (b.y - a.y));
  }
  state.counters["covered_pixels"] = area;
}

void BM_EngineFrame(benchmark::State& state) {
  Run(state, true, false);
}
void BM_SoftwareRender1080x1920(benchmark::State& state) {
  Run(state, false, true);
}
void BM_FullFrame1080x1920(benchmark::State& state) {
  Run(state, true, true);
}

// The demonstration scene at 1080x1920: what a real screen of the game costs headless.
void BM_DemoSceneFrame1080x1920(benchmark::State& state) {
  platform::MemoryLog log;
  platform::Engine engine(NONOGRAM_DATA_DIR, log);
  app::RegisterBehaviours(engine.Behaviours());
  platform::text::FontLibrary fonts;
  fonts.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts");
  fonts.SetDefaultFont("DejaVuSans");
  platform::headless::SoftwareRenderer renderer(&fonts);
  platform::Picture screen(kScreenWidth, kScreenHeight);
  engine.MainCamera().SetScreenSize(kScreenWidth, kScreenHeight);
  if (!engine.StartScene("Demo")) {
    state.SkipWithError("the Demo scene does not load");
    // SkipWithError only marks the run as failed and does not leave the function, so the return is
    // needed.
    return;
  }
  platform::InputSnapshot input;
  input.deltaTime = 1.0f / 60.0f;
  // The same five warm-up frames as in Fixture, so that both scenes are counted from a comparable
  // state.
  for (int i = 0; i < 5; ++i) {
    engine.RunFrame(input);
    renderer.Render(engine.Frame(), screen);
  }
  const std::uint64_t before = heap::AllocationCount();
  for (auto _ : state) {
    engine.RunFrame(input);
    renderer.Render(engine.Frame(), screen);
    benchmark::DoNotOptimize(screen.Pixels().data());
  }
  state.counters["allocs_per_frame"] = static_cast<double>(heap::AllocationCount() - before) /
                                       static_cast<double>(state.iterations());
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoSceneFrame1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SoftwareRender1080x1920)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullFrame1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
