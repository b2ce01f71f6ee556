// A steady frame of the desktop backend's own work allocates nothing: input translation,
// drawing the render list (texture lookups, text placement) and mixing. It counts allocations
// through a replaced global operator new, so it is a program of its own.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render_list.h"
#include "platform/sdl/gpu_renderer.h"
#include "platform/sdl/input_translator.h"
#include "platform/sdl/sound_mixer.h"
#include "platform/text/font_library.h"
#include "tests/support/allocation_counter.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 480;

// The first frames may allocate while caches fill; after them the count has to stand still. The
// inner block ends before the SDL objects are destroyed, so gpu goes while its renderer and the
// fonts still exist.
TEST(SteadyFrame, TranslatesDrawsAndMixesWithoutAllocating) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();

  platform::text::FontLibrary fonts;
  ASSERT_GT(fonts.AddFontDirectory(std::string(NONOGRAM_DATA_DIR) + "/fonts"), 0);
  {
    platform::sdl::GpuRenderer gpu(renderer, &fonts);
    platform::sdl::InputTranslator input;
    input.SetGeometry(kWidth, kHeight, kWidth, kHeight);
    platform::sdl::SoundMixer mixer(44100);
    auto clip = std::make_shared<platform::SoundClip>();
    clip->samples.assign(2000, 1000);
    std::vector<float> audio(2 * 512);

    // The quads point at these two pictures, so both are declared before the list and outlive it.
    platform::Picture tile(16, 16);
    platform::Picture backdrop(4, 64, platform::FilterMode::Bilinear);
    platform::RenderList list;
    list.camera.SetScreenSize(kWidth, kHeight);
    for (int i = 0; i < 300; ++i) {
      platform::RenderQuad q;
      // Untextured, tile and backdrop quads take turns, so neighbouring quads differ in texture.
      q.picture = i % 3 == 0 ? nullptr : (i % 3 == 1 ? &tile : &backdrop);
      // The quads form 20 columns and 15 rows: quad 45 is in column 5, row 2, at x = 5 * 0.4 - 4 =
      // -2 and y = 2 * 0.5 - 4 = -3.
      const float x = static_cast<float>(i % 20) * 0.4f - 4.0f;
      const float y = static_cast<float>(i / 20) * 0.5f - 4.0f;
      q.corners[0] = {x, y};
      q.corners[1] = {x + 0.35f, y};
      q.corners[2] = {x + 0.35f, y + 0.45f};
      q.corners[3] = {x, y + 0.45f};
      q.tint = {1.0f, 0.8f, 0.6f, 0.9f};
      list.quads.push_back(q);
      list.commands.push_back({platform::RenderCommand::Kind::Quad, static_cast<std::uint32_t>(i),
                               i, static_cast<std::uint64_t>(i), false});
    }
    static const std::string kTexts[] = {"12 3", "NONOGRAM", "a picture hidden", "5\n1 1"};
    for (int i = 0; i < 40; ++i) {
      platform::RenderText t;
      t.font = i % 2 == 0 ? "DejaVuSans-Bold" : "DejaVuSans";
      t.text = kTexts[i % 4];
      t.size = 0.3f + 0.1f * static_cast<float>(i % 3);
      t.anchor = {static_cast<float>(i % 5) - 2.0f, static_cast<float>(i / 5) - 4.0f};
      t.color = platform::Color::White();
      list.texts.push_back(t);
      // The index counts within texts, not quads. The two numbers after it lie above those of the
      // quads, which end at 299.
      list.commands.push_back({platform::RenderCommand::Kind::Text, static_cast<std::uint32_t>(i),
                               500, 1000u + i, false});
    }

    SDL_Event press{};
    // SDL_Event is a union whose members begin with the type, so setting button.type also sets the
    // event's own type.
    press.button.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    SDL_Event release = press;
    release.button.type = SDL_MOUSEBUTTONUP;
    SDL_Event key{};
    key.key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_z;

    const auto frame = [&](int i) {
      // Pixels change every frame, as a board's thumbnail does.
      tile.SetPixel(i % 16, 0, platform::Color32{static_cast<std::uint8_t>(i), 0, 0, 255});
      tile.Apply();
      list.quads[1].tint.r = static_cast<float>(i % 10) / 10.0f;
      input.Handle(i % 2 == 0 ? press : release);
      input.Handle(key);
      (void)input.NextFrame(1.0f / 60.0f);
      gpu.Draw(list, 1);
      // Frames 10, 20 and so on to 60 start a sound inside the measured stretch, so Play and the
      // release are counted too.
      if (i % 10 == 0) mixer.Play(clip, 0.5f);
      mixer.Mix(audio.data(), 512);
      mixer.ReleaseFinished();
    };
    for (int i = 0; i < 5; ++i) frame(i);  // textures uploaded, glyphs rasterised
    // Read after the warm-up, so what frames 0 to 4 allocated is left out; the next 60 frames must
    // add nothing.
    const std::uint64_t before = heap::AllocationCount();
    for (int i = 5; i < 65; ++i) frame(i);
    EXPECT_EQ(heap::AllocationCount() - before, 0u);
  }
  // The software renderer draws into the surface, so the surface is freed last.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
