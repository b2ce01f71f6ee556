/*
 * Checks how the default store path follows from XDG_DATA_HOME and HOME, using a table of value
 * pairs and the path each must give. Scoped guards set both variables before the call and put the
 * process's own values back after each row.
 */
#include "platform/store/store_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for one scope, restoring it afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because the pointer from getenv may become invalid once the variable
    // is changed.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value clears the variable, while "" sets it to an empty string; the table needs both.
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
  const char* name_;
  // Empty when the variable was not set before, which differs from having been set to "".
  std::optional<std::string> old_;
};

TEST(DefaultPreferenceStorePath, FollowsTheXdgDataDirectory) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
  };
  // A trailing slash must not be doubled. An unset, empty or relative XDG_DATA_HOME falls back to
  // .local/share under HOME, so "relative/dir" with "/home/p" gives a path below /home/p. With
  // neither variable set, the bare file name remains.
  const Case cases[] = {
      {"/data/home", "/home/p", "/data/home/nonogram/prefs.sqlite3"},
      {"/data/home/", "/home/p", "/data/home/nonogram/prefs.sqlite3"},
      {nullptr, "/home/p", "/home/p/.local/share/nonogram/prefs.sqlite3"},
      {"", "/home/p/", "/home/p/.local/share/nonogram/prefs.sqlite3"},
      {"relative/dir", "/home/p", "/home/p/.local/share/nonogram/prefs.sqlite3"},
      {nullptr, nullptr, "prefs.sqlite3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdgDataHome ? c.xdgDataHome : "<unset>") + " / " +
                 (c.home ? c.home : "<unset>"));
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(platform::DefaultPreferenceStorePath(), c.expected);
  }
}

}  // namespace
