#pragma once

// One fixture for every screen's scene tests: the shipped data, an in-memory store and texts,
// the model cleared, a headless backend. A screen's tests register its folder, open its scene,
// tap objects by name, press Escape, read objects and advance frames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "model/application_model.h"
#include "platform/behaviour_registry.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/scene_description.h"
#include "platform/scene_object.h"
#include "platform/services.h"
#include "platform/text_resources.h"

namespace screen_test {

class ScreenFixture : public testing::Test {
 protected:
  void SetUp() override {
    engine = std::make_unique<platform::Engine>(NONOGRAM_DATA_DIR, log);
    engine->Resources().SetTextResources(&texts);
    platform::GetServices() = {&prefs, &texts, &log, &engine->GetDevice(), engine.get()};
    model::ApplicationModel::ClearAllData();
    model::ApplicationModel::ViewSolutionMode = false;
    model::ApplicationModel::SelectedPack = model::PackType::Original;
    model::ApplicationModel::SoundsOn = false;
    model::ApplicationModel::LevelID.clear();
    model::ApplicationModel::LoadedLevelData = nullptr;
    model::ApplicationModel::Data.reset();
    Register(engine->Behaviours());
    backend = std::make_unique<platform::headless::HeadlessBackend>(*engine, nullptr);
    backend->SetScreenSize(1080, 1920);
    // Quiet and predictable unless a test says otherwise.
    prefs.SetInt("SoundsOn", 0);
  }

  void TearDown() override {
    backend.reset();
    engine.reset();
    platform::GetServices() = {};
  }

  // The screen folder's behaviours (and whatever it stands on).
  virtual void Register(platform::BehaviourRegistry& registry) { (void)registry; }

  // Opens a shipped scene and runs one frame.
  void OpenScene(const std::string& name) {
    ASSERT_TRUE(engine->StartScene(name)) << name << " did not load";
    backend->RunFrames(1);
  }
  // Opens a scene written in the test and runs one frame.
  void OpenSceneText(std::string_view json, const std::string& name) {
    platform::SceneParseResult parsed = platform::ParseScene(json, name);
    ASSERT_TRUE(parsed.scene) << parsed.error;
    ASSERT_TRUE(engine->StartScene(*parsed.scene, name)) << name << " did not load";
    backend->RunFrames(1);
  }

  platform::SceneObject* Find(std::string_view path) const { return engine->Find(path); }
  template <typename T>
  T* BehaviourOf(std::string_view path) const {
    platform::SceneObject* o = Find(path);
    return o != nullptr ? o->GetBehaviour<T>() : nullptr;
  }
  std::string TextOf(std::string_view path) const {
    platform::SceneObject* o = Find(path);
    return o != nullptr && o->GetText() != nullptr ? o->GetText()->Text() : std::string();
  }

  platform::Vec2 ToScreen(platform::Vec2 world) const {
    const platform::Vec3 s = engine->MainCamera().WorldToScreen({world.x, world.y, 0.0f});
    return {s.x, s.y};
  }
  // The screen point at the centre of an object's collider (or its position).
  platform::Vec2 ScreenOf(std::string_view path) const {
    platform::SceneObject* o = Find(path);
    EXPECT_NE(o, nullptr) << path;
    if (o == nullptr) return {};
    const platform::Vec3 at =
        o->GetCollider() != nullptr ? o->GetCollider()->WorldBounds().center : o->Position();
    return ToScreen(at.XY());
  }

  // A tap: press, one held frame, release, all on the object.
  void TapObject(std::string_view path) {
    const platform::Vec2 screen = ScreenOf(path);
    backend->Press(screen);
    backend->Move(screen);
    backend->Release();
  }
  // Press on one object, slide to another (or to a screen point), release there.
  void Slide(std::string_view from, platform::Vec2 toScreen) {
    backend->Press(ScreenOf(from));
    backend->Move(toScreen);
    backend->Release();
  }
  void Escape() { backend->PressKey(platform::Key::Escape); }
  void Frames(int count) { backend->RunFrames(count); }

  // One frame of a desktop mouse, which never reports touches.
  void MouseFrame(bool down, bool held, bool up, platform::Vec2 screen) {
    platform::InputSnapshot in;
    in.pointerDown = down;
    in.pointerHeld = held;
    in.pointerUp = up;
    in.pointerPosition = screen;
    in.touchCount = 0;
    in.deltaTime = backend->FrameDuration();
    engine->RunFrame(in);
  }

  // The scene was asked for: it is now active, or it was requested and could not be found
  // (screens not built yet have no scene file).
  bool WentTo(const std::string& scene) const {
    if (engine->ActiveSceneName() == scene) return true;
    return AskedFor(scene);
  }
  bool AskedFor(const std::string& scene) const {
    // A failed load is logged once per name, so the engine says what the last one was.
    if (engine->FailedSceneName() == scene) return true;
    for (const std::string& m : log.Messages()) {
      if (m.find("cannot load scene \"" + scene + "\"") != std::string::npos) return true;
    }
    return false;
  }

  platform::MemoryLog log;
  platform::MemoryPreferenceStore prefs;
  platform::MemoryTextResources texts;
  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<platform::headless::HeadlessBackend> backend;
};

}  // namespace screen_test
