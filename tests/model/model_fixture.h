/*
 * Builds level lines and gives each test a clean start. The model and the service table are
 * global, so the fixture points the services at its own in-memory ones, resets the model, and
 * undoes both afterwards. Tests fill prefs and texts before calling the model and then read the
 * results from its static fields.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/application_model.h"
#include "model/auto_rotate_check.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/memory_preference_store.h"
#include "platform/services.h"
#include "platform/text_resources.h"

namespace model::test {

// A level line of `side` x `side` cells; cell k is filled when k % 3 == 0, so columns differ.
inline std::string MakeLine(std::string_view id, int side, bool trailingComma = false,
                            std::string_view extraFields = {}) {
  std::string line(id);
  // Extra fields go between the ID and the cells, and the caller passes them without a leading
  // comma: "Cat,3" gives "id,Cat,3,1,0".
  if (!extraFields.empty()) line.append(",").append(extraFields);
  for (int k = 0; k < side * side; ++k) line += k % 3 == 0 ? ",1" : ",0";
  if (trailingComma) line += ',';
  return line;
}

// Fresh platform services and an ApplicationModel back at its program-start values.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Services& services = platform::GetServices();
    // The copy must be taken before the pointers are replaced, or TearDown would restore pointers
    // to this fixture's own members.
    saved_ = services;
    services.prefs = &prefs;
    services.texts = &texts;
    services.log = &log;
    services.device = &device;
    ResetModel();
  }

  void TearDown() override {
    ResetModel();
    platform::GetServices() = saved_;
  }

  // Resets field by field, so a new static field of the model has to be added here or its value
  // leaks into the next test.
  static void ResetModel() {
    using M = ApplicationModel;
    M::SelectedPack = PackType::Original;
    M::SelectedDifficulty = DifficultyType::Easy;
    M::LevelID.clear();
    M::LoadedLevelData = nullptr;
    M::Data.reset();
    M::ViewSolutionMode = false;
    M::CurrentTutorialLevel = 0;
    for (int number = 0; number < kPackCount; ++number) {
      M::GetPack(static_cast<PackType>(number)).ClearAllData();
    }
    M::Loaded = false;
    M::CompletedLevels.clear();
    // False is not the stored default of all of these: LockX and five others default to on, so a
    // test that needs defaults must call LoadOptions.
    for (bool* field : {&M::LockX, &M::EasySlide, &M::SoundsOn, &M::LockFill, &M::BlackFonts,
                        &M::PerTag, &M::PreviewMode, &M::LowFPS, &M::HideLevelName,
                        &M::ForcePortrait, &M::ForceLandscape, &M::AlwaysInvert}) {
      *field = false;
    }
    for (platform::Color* color : {&M::TileColor, &M::BackgroundColor, &M::BorderColor,
                                   &M::BorderDarkColor, &M::TextColor, &M::HighlightColor}) {
      *color = {};
    }
    AutoRotateCheck::AutoRotationOn = false;
  }

  platform::MemoryPreferenceStore prefs;
  platform::MemoryTextResources texts;
  platform::MemoryLog log;
  platform::Device device;

 private:
  platform::Services saved_;
};

}  // namespace model::test
