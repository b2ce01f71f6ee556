/*
 * Checks the script language from raw text to executed commands. SplitScript turns text into
 * numbered word lists, ParseScript checks them against a command registry, and RunScript calls the
 * handlers of the parsed commands in order. Parser tests share one read-only copy of the shipped
 * table, while runner tests use a small registry whose handlers log their calls. Line numbers are
 * followed through each stage, since errors must point at the source line and not at the command's
 * index.
 */
#include "automation/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/register.h"
#include "automation/script_context.h"

namespace automation {
namespace {

// The real command table: parse errors are checked against the language as shipped.
const CommandRegistry& Commands() {
  // Built on the first call and then shared by the tests, hence const. A test that changes the
  // table makes its own, as LaterEntriesExtendAndReplace does.
  static const CommandRegistry registry = app::MakeScriptCommands();
  return registry;
}

TEST(SplitScript, SkipsCommentsAndBlankLinesButKeepsLineNumbers) {
  const std::string text =
      "# a heading comment\n"
      "\n"
      "frames 3   # trailing comment\n"
      "\t tap  10\t20 \r\n"
      "   \n"
      "release";
  const std::vector<ScriptLine> lines = SplitScript(text);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].words, (std::vector<std::string>{"frames", "3"}));
  EXPECT_EQ(lines[1].number, 4);
  EXPECT_EQ(lines[1].words, (std::vector<std::string>{"tap", "10", "20"}));
  EXPECT_EQ(lines[2].number, 6);
  EXPECT_EQ(lines[2].words, (std::vector<std::string>{"release"}));
}

TEST(ParseScript, AcceptsEveryEngineCommand) {
  const std::string text =
      "screen 1080 1920\n"
      "orientation landscape-right\n"
      "scene Demo\n"
      "frames 0\n"
      "press 1 2\nmove 3.5 -4\nrelease\ntap 5 6\n"
      "press 1 2 right\nrelease right\ntap 5 6 right\nclick 5 6\nclick 5 6 right\n"
      "press-world 0.5 1\nmove-world -1 2\ntap-world 0 0\n"
      "tap-object PlayButton\n"
      "key escape\nkey ctrl+z\n"
      "shot out.png\ndump-prefs\nsounds\nexpect-scene Demo2\n";
  const ParsedScript script = ParseScript(text, Commands());
  ASSERT_TRUE(script.ok()) << script.error;
  ASSERT_EQ(script.commands.size(), 23u);
  EXPECT_EQ(script.commands[5].entry->name, "move");
  EXPECT_DOUBLE_EQ(script.commands[5].args.Number(0), 3.5);
  EXPECT_DOUBLE_EQ(script.commands[5].args.Number(1), -4.0);
  // The text has one command per line and no gaps, so the line is the index plus one.
  EXPECT_EQ(script.commands[22].line, 23);
  EXPECT_EQ(script.commands[9].args.Word(0), "right");
}

TEST(ParseScript, ErrorsNameTheLineAndTheProblem) {
  struct Case {
    std::string text;
    std::string expectedStart;  // the line number
    std::string expectedPart;   // what the message must mention
  };
  // Numbers must be finite, although strtod would read "nan" and "inf". The twenty-digit count has
  // only digits, yet must be refused as out of range instead of wrapping round.
  const std::vector<Case> cases = {
      {"frames 1\njump 3\n", "line 2: ", "unknown command 'jump'"},
      {"# comment\n\nframes\n", "line 3: ", "usage: frames N"},
      {"tap 1\n", "line 1: ", "takes 2 to 3 argument(s), got 1"},
      {"tap 1 2 right 4\n", "line 1: ", "got 4"},
      {"tap 1 2 left\n", "line 1: ", "BUTTON must be one of right, not 'left'"},
      {"release 1\n", "line 1: ", "BUTTON must be one of right"},
      {"frames 1.5\n", "line 1: ", "N must be a whole number"},
      {"frames -1\n", "line 1: ", "N must be at least 0"},
      {"screen 0 100\n", "line 1: ", "W must be at least 1"},
      {"tap x 2\n", "line 1: ", "X must be a number, not 'x'"},
      {"tap nan 2\n", "line 1: ", "X must be a number"},
      {"tap 1 inf\n", "line 1: ", "Y must be a number"},
      {"frames 1\nframes 2\nkey shift\n", "line 3: ", "KEY must be one of escape, ctrl+z"},
      {"orientation sideways\n", "line 1: ", "portrait-upside-down"},
      {"frames 99999999999999999999\n", "line 1: ", "whole number"},
      {"Frames 1\n", "line 1: ", "unknown command 'Frames'"},  // names are case-sensitive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedScript script = ParseScript(c.text, Commands());
    EXPECT_FALSE(script.ok());
    EXPECT_TRUE(script.commands.empty());
    // With a start position of 0, rfind can match only at the front, so this is a "starts with"
    // test.
    EXPECT_EQ(script.error.rfind(c.expectedStart, 0), 0u) << script.error;
    EXPECT_NE(script.error.find(c.expectedPart), std::string::npos) << script.error;
  }
}

TEST(ParseScript, EmptyScriptIsValid) {
  for (const char* text : {"", "\n\n", "# only a comment\n"}) {
    const ParsedScript script = ParseScript(text, Commands());
    EXPECT_TRUE(script.ok());
    EXPECT_TRUE(script.commands.empty());
  }
}

// A registry of made-up commands to watch the runner: what ran, in which order, and where a
// failing command stops the script.
struct RecordingRegistry {
  std::vector<std::string> ran;
  CommandRegistry registry;

  // The handlers capture this, so the object must outlive any run and must not be copied: a copy's
  // handlers would still append to the first object's list.
  RecordingRegistry() {
    auto record = [this](std::string name, std::string result) {
      return [this, name, result](ScriptContext&, const ScriptArgs& args) {
        // "fail" takes no arguments, so Word(0) is read only when there is one.
        ran.push_back(name + (args.Count() ? " " + args.Word(0) : ""));
        return result;
      };
    };
    // A handler returns an empty string for success and otherwise the error text, to which
    // RunScript adds the line.
    registry.Add({"ok", {{"WORD", ArgKind::Word, {}, std::nullopt}}, "", record("ok", "")});
    registry.Add({"fail", {}, "", record("fail", "it broke")});
  }
};

TEST(RunScript, StopsAtTheFirstFailingCommandAndNamesItsLine) {
  RecordingRegistry r;
  const ParsedScript script = ParseScript("ok a\n\n# skip\nfail\nok b\n", r.registry);
  ASSERT_TRUE(script.ok()) << script.error;
  ScriptContext context;
  EXPECT_EQ(RunScript(script, context), "line 4: it broke");
  EXPECT_EQ(r.ran, (std::vector<std::string>{"ok a", "fail"}));
}

TEST(RunScript, StopsQuietlyWhenAskedTo) {
  RecordingRegistry r;
  const ParsedScript script = ParseScript("ok a\nok b\nok c\n", r.registry);
  ScriptContext context;
  // Becomes true once two commands have run, so the third must not start. The result is empty, as
  // after a full run.
  context.shouldStop = [&r] { return r.ran.size() == 2; };
  EXPECT_EQ(RunScript(script, context), "");
  EXPECT_EQ(r.ran, (std::vector<std::string>{"ok a", "ok b"}));
}

TEST(CommandRegistry, LaterEntriesExtendAndReplace) {
  CommandRegistry registry = app::MakeScriptCommands();
  const std::size_t before = registry.Names().size();
  ASSERT_EQ(registry.Find("open-page"), nullptr);
  // A null handler is enough here, because these entries are looked up and parsed but never run.
  registry.Add({"open-page", {{"ID", ArgKind::Word, {}, std::nullopt}}, "open a page", nullptr});
  registry.Add({"frames", {}, "replaced", nullptr});
  // Two entries were added but only one name is new: "frames" replaced the shipped entry, so it
  // now parses without the count it used to need.
  EXPECT_EQ(registry.Names().size(), before + 1);
  ASSERT_NE(registry.Find("open-page"), nullptr);
  EXPECT_EQ(CommandRegistry::Usage(*registry.Find("open-page")), "open-page ID");
  EXPECT_TRUE(registry.Find("frames")->args.empty());
  EXPECT_TRUE(ParseScript("open-page 3\nframes\n", registry).ok());
}

}  // namespace
}  // namespace automation
