/*
 * Gives behaviours typed access to the JSON fields of their scene entry. BehaviourFields owns a
 * heap copy of the JSON object, so the header needs only a forward declaration of the type. The
 * getters look a key up through Field and return the caller's fallback when the value is missing
 * or does not fit.
 */
#include "platform/behaviour.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/scene_description.h"
#include "platform/scene_object.h"

namespace platform {

BehaviourFields::BehaviourFields() : json_(new nlohmann::json(nlohmann::json::object())) {}

// Anything but an object, null included, becomes an empty object, so the lookups can rely on json_
// being one.
BehaviourFields::BehaviourFields(const nlohmann::json& fields)
    : json_(new nlohmann::json(fields.is_object() ? fields : nlohmann::json::object())) {}

BehaviourFields::BehaviourFields(const BehaviourFields& other)
    : json_(new nlohmann::json(*other.json_)) {}

BehaviourFields& BehaviourFields::operator=(const BehaviourFields& other) {
  if (this != &other) *json_ = *other.json_;
  return *this;
}

BehaviourFields::~BehaviourFields() {
  delete json_;
}

namespace {
const nlohmann::json* Field(const nlohmann::json& j, std::string_view key) {
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}
}  // namespace

bool BehaviourFields::Has(std::string_view key) const {
  return Field(*json_, key) != nullptr;
}

int BehaviourFields::Int(std::string_view key, int fallback) const {
  const auto* v = Field(*json_, key);
  if (!v || !IsFloatValue(*v)) return fallback;
  // Out-of-range numbers would not survive the conversion: they fall back like wrong types.
  double d = v->get<double>();
  // Written as a negated range test so that NaN, which fails every comparison, also falls back.
  if (!(d >= static_cast<double>(INT_MIN) && d <= static_cast<double>(INT_MAX))) return fallback;
  if (v->is_number_integer()) return static_cast<int>(v->get<std::int64_t>());
  // Truncates toward zero: 2.9 becomes 2 and -2.9 becomes -2.
  return static_cast<int>(d);
}

float BehaviourFields::Float(std::string_view key, float fallback) const {
  const auto* v = Field(*json_, key);
  if (!v || !IsFloatValue(*v)) return fallback;
  return v->get<float>();
}

bool BehaviourFields::Bool(std::string_view key, bool fallback) const {
  const auto* v = Field(*json_, key);
  if (!v || !v->is_boolean()) return fallback;
  return v->get<bool>();
}

std::string BehaviourFields::String(std::string_view key, std::string_view fallback) const {
  const auto* v = Field(*json_, key);
  if (!v || !v->is_string()) return std::string(fallback);
  return v->get<std::string>();
}

platform::Color BehaviourFields::Color(std::string_view key, platform::Color fallback) const {
  const auto* v = Field(*json_, key);
  if (!v) return fallback;
  return ParseColor(*v).value_or(fallback);
}

Vec3 BehaviourFields::Vector(std::string_view key, Vec3 fallback) const {
  const auto* v = Field(*json_, key);
  // A wrong length or one bad element rejects the whole array, so file and fallback values are not
  // mixed. With two elements z is 0, not the fallback's z.
  if (!v || !v->is_array() || v->size() < 2 || v->size() > 3) return fallback;
  for (const auto& e : *v) {
    if (!IsFloatValue(e)) return fallback;
  }
  Vec3 r{(*v)[0].get<float>(), (*v)[1].get<float>(), 0.0f};
  if (v->size() == 3) r.z = (*v)[2].get<float>();
  return r;
}

const nlohmann::json& BehaviourFields::Json() const {
  return *json_;
}

// Needs an attached behaviour: object_ starts out null, so a derived constructor must not call
// this.
platform::Engine& Behaviour::Engine() const {
  return object_->Engine();
}

}  // namespace platform
