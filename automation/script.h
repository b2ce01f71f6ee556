#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

struct ScriptContext;

// The kinds of argument a script command takes. Arguments are checked when the script is
// read, so a typo fails before any frame runs.
enum class ArgKind {
  Int,     // a whole number
  Number,  // a decimal number
  Word,    // any text without spaces; with `choices`, one of them
  Text,    // last argument only: the rest of the line, its words joined by one space
};

struct ArgRule {
  std::string name;  // shown in usage messages: "X", "FILE"
  ArgKind kind = ArgKind::Word;
  std::vector<std::string> choices;  // Word only; empty means any word
  std::optional<long long> minimum;  // Int only
  bool optional = false;             // may be left out; only trailing arguments are optional
};

// The checked arguments of one script line, in order.
class ScriptArgs {
 public:
  ScriptArgs() = default;
  explicit ScriptArgs(std::vector<std::string> words) : words_(std::move(words)) {}

  std::size_t Count() const { return words_.size(); }
  const std::string& Word(std::size_t i) const { return words_.at(i); }
  long long Int(std::size_t i) const;
  double Number(std::size_t i) const;

 private:
  std::vector<std::string> words_;
};

// A command handler returns an empty string on success, else what went wrong (the runner
// adds the line number).
using CommandHandler = std::function<std::string(ScriptContext&, const ScriptArgs&)>;

struct CommandEntry {
  std::string name;
  std::vector<ArgRule> args;
  std::string summary;  // one line for --help style listings
  CommandHandler run;
};

// The script language: a table of commands that each layer of the game adds to.
class CommandRegistry {
 public:
  // A later entry with the same name replaces the earlier one.
  void Add(CommandEntry entry);
  const CommandEntry* Find(std::string_view name) const;
  std::vector<std::string> Names() const;
  static std::string Usage(const CommandEntry& entry);

 private:
  std::map<std::string, CommandEntry, std::less<>> commands_;
};

// One line of a script as written: its 1-based number and its words.
struct ScriptLine {
  int number = 0;
  std::vector<std::string> words;
};

// Splits text into command lines: `#` starts a comment, blank lines are skipped, words are
// separated by spaces or tabs, a trailing carriage return is ignored.
std::vector<ScriptLine> SplitScript(std::string_view text);

struct ScriptCommand {
  int line = 0;
  const CommandEntry* entry = nullptr;
  ScriptArgs args;
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." when the script cannot run; then `commands` is empty
  bool ok() const { return error.empty(); }
};

// Checks every line against the registry. The registry must outlive the result.
ParsedScript ParseScript(std::string_view text, const CommandRegistry& registry);

// Runs the commands in order; stops at the first failure and returns "line N: ...", or an
// empty string when every command succeeded.
std::string RunScript(const ParsedScript& script, ScriptContext& context);

}  // namespace automation
