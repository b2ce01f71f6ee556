#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace platform {

class Engine;
class SceneObject;

// The fields a scene file gives a behaviour (the "fields" object of its entry). Every getter
// falls back when the field is missing or has the wrong type.
class BehaviourFields {
 public:
  BehaviourFields();
  explicit BehaviourFields(const nlohmann::json& fields);
  BehaviourFields(const BehaviourFields& other);
  BehaviourFields& operator=(const BehaviourFields& other);
  ~BehaviourFields();

  bool Has(std::string_view key) const;
  int Int(std::string_view key, int fallback = 0) const;
  float Float(std::string_view key, float fallback = 0.0f) const;
  bool Bool(std::string_view key, bool fallback = false) const;
  std::string String(std::string_view key, std::string_view fallback = {}) const;
  // [r, g, b] or [r, g, b, a] floats, or "#RRGGBB" / "#RRGGBBAA".
  platform::Color Color(std::string_view key, platform::Color fallback = {}) const;
  // [x, y] or [x, y, z].
  Vec3 Vector(std::string_view key, Vec3 fallback = {}) const;
  // The raw JSON object (never null: an empty object when the entry had no fields).
  const nlohmann::json& Json() const;

 private:
  nlohmann::json* json_;
};

// A controller attached to a scene object, created by name through the BehaviourRegistry.
// The engine calls, in this order:
//   Awake()      when the object is created (for a scene: after every object of the file
//                exists, in file order; for an instance: after its whole tree exists);
//   Start()      when the scene starts, after every Awake of the scene; for objects created
//                later, before their first Update;
//   Update()     once per frame while the object is active in the hierarchy and the behaviour
//                is enabled;
//   LateUpdate() once per frame after every Update and the timed sequences;
//   OnQuitOrSuspend() before the application quits or is suspended.
// Awake and Start run whether or not the object is active.
class Behaviour {
 public:
  virtual ~Behaviour() = default;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnQuitOrSuspend() {}

  SceneObject& Object() const { return *object_; }
  platform::Engine& Engine() const;
  const BehaviourFields& Fields() const { return fields_; }
  // The registered name this behaviour was created under (empty when added by code).
  const std::string& TypeName() const { return typeName_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  bool Started() const { return started_; }

 private:
  friend class SceneObject;
  friend class platform::Engine;

  SceneObject* object_ = nullptr;
  BehaviourFields fields_;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
};

}  // namespace platform
