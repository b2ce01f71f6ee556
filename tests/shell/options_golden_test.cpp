// Screenshots of the options and pack select screens compared with the committed goldens. To
// accept a deliberate change of the look, run with NONOGRAM_UPDATE_GOLDEN=1 and look at the new
// pictures before committing them.
#include "options_screens_fixture.h"

#include <string>

#include "model/application_model.h"

namespace options_test {
namespace {

struct Shot {
  const char* name;
  bool landscape;
};

class OptionsGolden : public OptionsScreensTest, public testing::WithParamInterface<Shot> {};

TEST_P(OptionsGolden, Normal) {
  prefs.SetString("TileColor", kSavedColor);
  prefs.SetInt("LockX", 0);
  prefs.SetInt("AlwaysInvert", 1);
  Open("Options", GetParam().landscape);
  Frames(2);
  ExpectGolden(std::string("options_") + GetParam().name);
}

TEST_P(OptionsGolden, FirstRun) {
  Open("Options", GetParam().landscape);
  Frames(2);
  ExpectGolden(std::string("options_first_run_") + GetParam().name);
}

// A finger held on the palette: the whole screen previews the colour under it.
TEST_P(OptionsGolden, PickingAColour) {
  prefs.SetString("TileColor", kSavedColor);
  Open("Options", GetParam().landscape);
  backend->Press(ToScreen({0.6f, 1.9f}));
  backend->Move(ToScreen({0.7f, 1.8f}));
  ExpectGolden(std::string("options_picking_") + GetParam().name);
}

TEST_P(OptionsGolden, ClearDataDialog) {
  prefs.SetString("TileColor", kSavedColor);
  Open("Options", GetParam().landscape);
  TapObject("ClearDataButton");
  Frames(1);
  ExpectGolden(std::string("options_clear_data_") + GetParam().name);
}

TEST_P(OptionsGolden, PackSelect) {
  prefs.SetString("TileColor", kSavedColor);
  SetLandscape(GetParam().landscape);
  StartModel();
  for (int pack = 0; pack < model::kPackCount; ++pack) {
    SetPackProgress(static_cast<model::PackType>(pack), pack * 7 % 40, 40);
  }
  SetPackProgress(model::PackType::PlayerPack2, 48, 48);
  OpenScene("PackSelect");
  Frames(2);
  ExpectGolden(std::string("pack_select_") + GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Orientations, OptionsGolden,
                         testing::Values(Shot{"portrait", false}, Shot{"landscape", true}),
                         [](const testing::TestParamInfo<Shot>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace options_test
