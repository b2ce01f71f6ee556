#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The diagnostic log. Messages are for developers, never shown to the player.
class Log {
 public:
  virtual ~Log() = default;
  virtual void Write(std::string_view message) = 0;
};

// Writes each message as one line to standard error.
class StderrLog : public Log {
 public:
  void Write(std::string_view message) override;
};

// Remembers every message; tests read them back.
class MemoryLog : public Log {
 public:
  void Write(std::string_view message) override { messages_.emplace_back(message); }
  const std::vector<std::string>& Messages() const { return messages_; }
  bool Contains(std::string_view message) const;
  void Clear() { messages_.clear(); }

 private:
  std::vector<std::string> messages_;
};

}  // namespace platform
