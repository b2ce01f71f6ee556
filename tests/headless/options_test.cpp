/*
 * Checks how command-line words turn into an options value by calling the parser directly, without
 * starting the program. The result holds either the options or an error text: accepted lines are
 * checked field by field, and refused ones must leave the options empty and explain themselves.
 * The tests share no state, so they can run in any order.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// Most values follow as separate words, while the height sits inside its word. --headless has to
// be present, since a script without it is refused.
TEST(ParseOptions, ReadsEveryOption) {
  const OptionsResult r = ParseOptions({"--headless", "--script", "-", "--data", "/d", "--levels",
                                        "/l", "--prefs", "/p.sqlite3", "--seed", "42", "--scene",
                                        "Demo2", "--width", "400", "--height=700"});
  ASSERT_TRUE(r.options) << r.error;
  const Options& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.script, "-");
  EXPECT_EQ(o.dataDir, "/d");
  EXPECT_EQ(o.levelsDir, "/l");
  EXPECT_EQ(o.prefsPath, "/p.sqlite3");
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.scene, "Demo2");
  EXPECT_EQ(o.windowWidth, 400);
  EXPECT_EQ(o.windowHeight, 700);
}

// The word splits at its first equals sign, so --data=/a=b keeps /a=b as its value.
// --option=LockX=1 first gives LockX=1, which splits again into the name LockX and the number 1.
TEST(ParseOptions, TakesTheValueInsideTheWordOrAfterIt) {
  const OptionsResult r =
      ParseOptions({"--scene=Demo2", "--level", "5-1", "--seed=7", "--option=LockX=1", "--option",
                    "SoundsOn=0", "--data=/a=b"});
  ASSERT_TRUE(r.options) << r.error;
  EXPECT_EQ(r.options->scene, "Demo2");
  EXPECT_EQ(r.options->level, "5-1");
  EXPECT_EQ(r.options->seed, 7u);
  EXPECT_EQ(r.options->dataDir, "/a=b");
  using Setting = std::pair<std::string, int>;
  // Settings keep their command-line order and hold their values as integers.
  EXPECT_EQ(r.options->settings, (std::vector<Setting>{{"LockX", 1}, {"SoundsOn", 0}}));
}

// An empty string stands for an option that was not given, which lets the caller tell it apart and
// choose a default.
TEST(ParseOptions, NothingGivenLeavesTheDefaultsToTheApplication) {
  const OptionsResult r = ParseOptions({});
  ASSERT_TRUE(r.options);
  EXPECT_FALSE(r.options->headless);
  EXPECT_TRUE(r.options->dataDir.empty());
  EXPECT_TRUE(r.options->prefsPath.empty());
  EXPECT_TRUE(r.options->scene.empty());
}

TEST(ParseOptions, RefusesUnusableCommandLines) {
  struct Case {
    std::vector<std::string> args;
    std::string expected;
  };
  // An empty value counts as a missing one, as in --level= or --data followed by an empty word.
  // Numbers must use up the whole text, so 12abc and 1x are refused. Window sizes run from 1 to
  // 16384, which rules out 0, -5 and 99999.
  const std::vector<Case> cases = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--headless", "--script"}, "--script needs a value"},
      {{"--data"}, "--data needs a value"},
      {{"--data", ""}, "--data needs a value"},
      {{"--seed"}, "--seed needs a number"},
      {{"--seed", "-3"}, "non-negative whole number"},
      {{"--seed", "12abc"}, "non-negative whole number"},
      {{"--script", "run.txt"}, "--script needs --headless"},
      {{"extra"}, "unknown option 'extra'"},
      {{"--level"}, "--level needs a value"},
      {{"--level="}, "--level needs a value"},
      {{"--option"}, "--option needs KEY=VALUE"},
      {{"--option", "LockX"}, "--option needs KEY=VALUE, not 'LockX'"},
      {{"--option", "=1"}, "--option needs KEY=VALUE"},
      {{"--option", "Foo=1"}, "'Foo' is not a setting"},
      {{"--option", "LockX=abc"}, "--option LockX needs a whole number, not 'abc'"},
      {{"--option", "LockX="}, "--option LockX needs a whole number, not ''"},
      {{"--option=LockX=1x"}, "--option LockX needs a whole number, not '1x'"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--seed=abc"}, "non-negative whole number"},
      {{"--width"}, "--width needs a number"},
      {{"--width", "0"}, "--width needs a whole number from 1 to 16384, not '0'"},
      {{"--height=-5"}, "--height needs a whole number from 1"},
      {{"--height", "99999"}, "--height needs a whole number from 1"},
      {{"--width=wide"}, "--width needs a whole number from 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    const OptionsResult r = ParseOptions(c.args);
    // A refused line yields no partly filled options.
    EXPECT_FALSE(r.options);
    // The expected text may be just a fragment of the message.
    EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace app
