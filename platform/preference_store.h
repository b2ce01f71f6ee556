#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Persistent key-value store of int and string values. Ints and strings share one key
// space: setting an int under a key replaces a string stored under it, and back.
// Changes are kept in memory until Save() writes them all at once.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  // A missing key, or one holding a string, gives `fallback`.
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  // A missing key, or one holding an int, gives `fallback`.
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every change since the last save durable. Returns false when it could not.
  virtual bool Save() = 0;

  // Every entry in key order; exactly one of the two value pointers is set.
  using Visitor = std::function<void(const std::string& key, const int* intValue,
                                     const std::string* stringValue)>;
  virtual void ForEach(const Visitor& visit) const = 0;
};

}  // namespace platform
