#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/preference_store.h"

namespace platform {

// Keeps everything in memory; Save() only counts. Used by tests and as the fallback when
// no store file can be opened.
class MemoryPreferenceStore : public PreferenceStore {
 public:
  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int fallback = 0) const override;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  bool Save() override;
  void ForEach(const Visitor& visit) const override;

  int SaveCount() const { return saveCount_; }

 private:
  using Value = std::variant<int, std::string>;
  std::map<std::string, Value, std::less<>> values_;
  int saveCount_ = 0;
};

}  // namespace platform
