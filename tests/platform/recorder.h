#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/engine.h"

namespace platform::testing {

// Writes "<Call>:<object name>" for every engine call into a shared list, and runs optional
// hooks so a test can act from inside a given call.
class Recorder : public Behaviour {
 public:
  static std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
  }
  static std::function<void(Recorder&)>& OnUpdate() {
    static std::function<void(Recorder&)> hook;
    return hook;
  }
  static std::function<void(Recorder&)>& OnAwake() {
    static std::function<void(Recorder&)> hook;
    return hook;
  }
  static void Reset() {
    Events().clear();
    OnUpdate() = nullptr;
    OnAwake() = nullptr;
  }

  void Awake() override {
    Record("Awake");
    if (OnAwake()) OnAwake()(*this);
  }
  void Start() override { Record("Start"); }
  void Update() override {
    Record("Update");
    if (OnUpdate()) OnUpdate()(*this);
  }
  void LateUpdate() override { Record("Late"); }
  void OnQuitOrSuspend() override { Record("Quit"); }

  void Record(const std::string& call) { Events().push_back(call + ":" + Object().Name()); }
};

inline void RegisterRecorder(Engine& engine) {
  engine.Behaviours().Register<Recorder>("Recorder");
}

}  // namespace platform::testing
