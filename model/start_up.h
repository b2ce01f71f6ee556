#pragma once

namespace model {

struct StartUpResult {
  // False when no readable theme colour is stored (a first run, or all data cleared): the
  // caller picks the fallback theme; the title screen then sends the player to the options.
  bool colorStored = false;
};

// The game-wide start-up reads, in this order: the completed-level set, the settings, the theme
// colour, and, once per run (guarded by ApplicationModel::Loaded), every level resource. The
// completed set comes first because reading the levels marks the solved ones from it. Every
// call re-reads progress, settings and colour, which is how confirmed option changes take
// effect on the next visit of the title screen. Used by the title screen, the tutorial and the
// command line's --level.
StartUpResult StartUp();

// The title screen's theme when no colour is stored: black tiles on light grey, with grey
// borders and near-black text; the highlight colour is left as it is.
void ApplyFirstRunTheme();

}  // namespace model
