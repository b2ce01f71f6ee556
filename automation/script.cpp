/*
 * Reads a script, checks it against the command table and runs it. SplitScript cuts the text into
 * numbered word lists, ParseScript matches these to registry entries and validates them, and
 * RunScript calls the handlers in order. Checking is complete before the first handler runs, so a
 * mistake on the last line stops the script before it has any effect. Arguments stay strings
 * throughout; ScriptArgs converts them again on access, using the same parsers that validated
 * them.
 */
#include "automation/script.h"

#include "automation/script_context.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace automation {

namespace {

// The whole word must be consumed, so "12x" fails, as do an empty word, a leading plus sign and a
// value too large for long long. On failure `value` keeps what the caller put in it.
bool ParseInt(const std::string& word, long long& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end;
}

bool ParseNumber(const std::string& word, double& value) {
  if (word.empty()) return false;
  // strtod accepts "inf" and "nan"; a screen position never is one.
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  // The end test refuses trailing characters such as "3px"; the finite test also catches overflow,
  // since "1e999" comes back from strtod as infinity.
  return end == word.c_str() + word.size() && std::isfinite(value);
}

std::string LineError(int line, const std::string& message) {
  return "line " + std::to_string(line) + ": " + message;
}

// Checks one argument; returns what is wrong with it, or an empty string.
std::string CheckArg(const ArgRule& rule, const std::string& word) {
  switch (rule.kind) {
    case ArgKind::Int: {
      long long v = 0;
      if (!ParseInt(word, v)) return rule.name + " must be a whole number, not '" + word + "'";
      if (rule.minimum && v < *rule.minimum) {
        return rule.name + " must be at least " + std::to_string(*rule.minimum) + ", not " + word;
      }
      return {};
    }
    case ArgKind::Number: {
      double v = 0;
      if (!ParseNumber(word, v)) return rule.name + " must be a number, not '" + word + "'";
      return {};
    }
    case ArgKind::Text:
      return {};
    case ArgKind::Word: {
      if (rule.choices.empty()) return {};
      for (const std::string& c : rule.choices) {
        if (c == word) return {};
      }
      std::string list;
      for (const std::string& c : rule.choices) list += (list.empty() ? "" : ", ") + c;
      return rule.name + " must be one of " + list + ", not '" + word + "'";
    }
  }
  return {};
}

}  // namespace

// The parse result is ignored because ParseScript has checked the word against its rule. Reading a
// word that is not a whole number gives 0, and an index past the end throws from Word.
long long ScriptArgs::Int(std::size_t i) const {
  long long v = 0;
  ParseInt(Word(i), v);
  return v;
}

double ScriptArgs::Number(std::size_t i) const {
  double v = 0;
  ParseNumber(Word(i), v);
  return v;
}

void CommandRegistry::Add(CommandEntry entry) {
  // Copied first because the entry is moved in the same call below; taking the key from `entry`
  // there could read a moved-from string.
  std::string name = entry.name;
  // Replacing assigns into the existing map node, so pointers handed out by Find stay valid but
  // then show the new entry.
  commands_.insert_or_assign(std::move(name), std::move(entry));
}

const CommandEntry* CommandRegistry::Find(std::string_view name) const {
  auto it = commands_.find(name);
  return it == commands_.end() ? nullptr : &it->second;
}

// The names come out sorted, as the map keeps them, not in the order they were added.
std::vector<std::string> CommandRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : commands_) names.push_back(name);
  return names;
}

// Choices are shown in place of the argument's name and optional ones in brackets, so press reads
// "press X Y [right]".
std::string CommandRegistry::Usage(const CommandEntry& entry) {
  std::string usage = entry.name;
  for (const ArgRule& a : entry.args) {
    usage += a.optional ? " [" : " ";
    if (a.choices.empty()) {
      usage += a.name;
    } else {
      for (std::size_t i = 0; i < a.choices.size(); ++i) usage += (i ? "|" : "") + a.choices[i];
    }
    if (a.optional) usage += ']';
  }
  return usage;
}

std::vector<ScriptLine> SplitScript(std::string_view text) {
  std::vector<ScriptLine> lines;
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++number;
    std::string_view line = text.substr(start, end - start);
    // A hash cuts the line wherever it stands, even inside a word, so no argument can contain one.
    if (std::size_t hash = line.find('#'); hash != std::string_view::npos) {
      line = line.substr(0, hash);
    }
    ScriptLine parsed{number, {}};
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
      std::size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
      if (j > i) parsed.words.emplace_back(line.substr(i, j - i));
      i = j;
    }
    if (!parsed.words.empty()) lines.push_back(std::move(parsed));
    // Ends the loop at the last line when it has no newline; an empty text passes through once and
    // yields nothing.
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

ParsedScript ParseScript(std::string_view text, const CommandRegistry& registry) {
  ParsedScript result;
  for (ScriptLine& line : SplitScript(text)) {
    // This reference stays valid through the joining below: the vector is shrunk before one word
    // is pushed back, so it never has to reallocate.
    const std::string& name = line.words.front();
    const CommandEntry* entry = registry.Find(name);
    if (entry == nullptr) {
      result.commands.clear();
      result.error = LineError(line.number, "unknown command '" + name + "'");
      return result;
    }
    // A trailing Text argument takes every remaining word.
    if (!entry->args.empty() && entry->args.back().kind == ArgKind::Text &&
        line.words.size() > entry->args.size() + 1) {
      // For "expect-text Title Level 1 done" there are two rules and five words: words 2 to 4
      // become "Level 1 done", and the list shrinks to the command, Title and that text.
      std::string rest;
      for (std::size_t k = entry->args.size(); k < line.words.size(); ++k) {
        rest += (rest.empty() ? "" : " ") + line.words[k];
      }
      line.words.resize(entry->args.size());
      line.words.push_back(std::move(rest));
    }
    const std::size_t given = line.words.size() - 1;
    // Walks back over trailing optional rules to find the fewest arguments allowed: press has
    // three rules with the last optional, so it takes 2 to 3.
    std::size_t required = entry->args.size();
    while (required > 0 && entry->args[required - 1].optional) --required;
    if (given < required || given > entry->args.size()) {
      // Commands already accepted are dropped, so a result with an error never carries a partial
      // script.
      result.commands.clear();
      result.error =
          LineError(line.number, "'" + name + "' takes " + std::to_string(required) +
                                     (required == entry->args.size()
                                          ? std::string()
                                          : " to " + std::to_string(entry->args.size())) +
                                     " argument(s), got " + std::to_string(given) +
                                     "; usage: " + CommandRegistry::Usage(*entry));
      return result;
    }
    for (std::size_t i = 0; i < given; ++i) {
      std::string problem = CheckArg(entry->args[i], line.words[i + 1]);
      if (!problem.empty()) {
        result.commands.clear();
        result.error =
            LineError(line.number, problem + "; usage: " + CommandRegistry::Usage(*entry));
        return result;
      }
    }
    // The command word goes, so argument 0 is the first word after it, which is the numbering
    // handlers use.
    line.words.erase(line.words.begin());
    result.commands.push_back({line.number, entry, ScriptArgs(std::move(line.words))});
  }
  return result;
}

std::string RunScript(const ParsedScript& script, ScriptContext& context) {
  if (!script.ok()) return script.error;
  for (const ScriptCommand& command : script.commands) {
    // Tested before each command, so a stop skips the rest and still returns the empty string of
    // success.
    if (context.shouldStop && context.shouldStop()) break;
    // Calling an empty std::function would throw, so an entry without a handler is passed over.
    if (!command.entry->run) continue;
    std::string problem = command.entry->run(context, command.args);
    if (!problem.empty()) return LineError(command.line, problem);
  }
  return {};
}

}  // namespace automation
