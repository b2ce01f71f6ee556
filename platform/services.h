#pragma once

namespace platform {

class PreferenceStore;
class TextResources;
class Log;
class Device;

// The platform services the game reaches from its static model. The application (or a test)
// points these at real objects before any game code runs; the pointers are not owned.
struct Services {
  PreferenceStore* prefs = nullptr;
  TextResources* texts = nullptr;
  Log* log = nullptr;
  Device* device = nullptr;
};

Services& GetServices();

}  // namespace platform
