/*
 * Keeps int and string preferences in one map, where a key holds a single value of either type.
 * Getters return the caller's fallback both when the key is absent and when it holds the other
 * type, without converting. Setters replace the old value along with its type, and the values last
 * only as long as the object.
 */
#include "platform/memory_preference_store.h"

namespace platform {

bool MemoryPreferenceStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

int MemoryPreferenceStore::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return fallback;
}

std::string MemoryPreferenceStore::GetString(std::string_view key,
                                             std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(fallback);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), Value(value));
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), Value(std::string(value)));
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() {
  values_.clear();
}

bool MemoryPreferenceStore::Save() {
  ++saveCount_;
  return true;
}

void MemoryPreferenceStore::ForEach(const Visitor& visit) const {
  for (const auto& [key, value] : values_) {
    // get_if gives null for the type not held, so the visitor tells the type by which of the two
    // pointers is set.
    visit(key, std::get_if<int>(&value), std::get_if<std::string>(&value));
  }
}

}  // namespace platform
