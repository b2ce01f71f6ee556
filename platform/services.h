#pragma once

namespace platform {

class PreferenceStore;
class TextResources;
class Log;
class Device;
class Engine;
class FileReader;

// The platform services the game reaches from its static model. The application (or a test)
// points these at real objects before any game code runs; the pointers are not owned.
struct Services {
  PreferenceStore* prefs = nullptr;
  TextResources* texts = nullptr;
  Log* log = nullptr;
  Device* device = nullptr;
  // The running engine, for code outside behaviours (set by the application).
  Engine* engine = nullptr;
  // Where files are read from; null means the disk (see Files()).
  const FileReader* files = nullptr;
};

Services& GetServices();

}  // namespace platform
