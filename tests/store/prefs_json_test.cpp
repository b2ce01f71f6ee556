/*
 * Pins the exact text that PreferencesToJson produces, then parses a larger document back to show
 * that nothing is lost. Each case fills a fresh in-memory store, so entries cannot leak from one
 * case to the next. The expected strings fix spacing, key order and escaping as well as content.
 */
#include "platform/store/prefs_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "platform/memory_preference_store.h"

namespace {

using platform::MemoryPreferenceStore;
using platform::PreferencesToJson;

TEST(PreferencesToJson, WritesTheDocumentedShape) {
  struct Case {
    const char* name;
    void (*fill)(MemoryPreferenceStore&);
    const char* expected;
  };
  // The smallest int is written as -2147483647 - 1 because 2147483648 alone does not fit a 32-bit
  // int.
  const Case cases[] = {
      {"empty", [](MemoryPreferenceStore&) {}, "{}"},
      {"one int", [](MemoryPreferenceStore& s) { s.SetInt("LockX", 1); },
       R"({"LockX": {"int": 1}})"},
      {"negative int", [](MemoryPreferenceStore& s) { s.SetInt("n", -2147483647 - 1); },
       R"({"n": {"int": -2147483648}})"},
      {"int and string, sorted",
       [](MemoryPreferenceStore& s) {
         // Set in the reverse of the expected order, so the output cannot pass by keeping
         // insertion order.
         s.SetString("other", "...");
         s.SetInt("key", 1);
       },
       R"({"key": {"int": 1}, "other": {"string": "..."}})"},
      {"upper case sorts first",
       [](MemoryPreferenceStore& s) {
         s.SetInt("b", 2);
         s.SetInt("B", 1);
         s.SetInt("a", 3);
       },
       R"({"B": {"int": 1}, "a": {"int": 3}, "b": {"int": 2}})"},
      {"quotes and backslashes",
       [](MemoryPreferenceStore& s) { s.SetString("say \"x\"", "C:\\dir\\"); },
       R"({"say \"x\"": {"string": "C:\\dir\\"}})"},
      {"control characters",
       [](MemoryPreferenceStore& s) { s.SetString("c", std::string("\n\t\r\b\f\x01\x1f\0", 8)); },
       R"({"c": {"string": "\n\t\r\b\f\u0001\u001f\u0000"}})"},
      {"unicode kept as is",
       [](MemoryPreferenceStore& s) { s.SetString("gr\xc3\xbc\xc3\x9f", "\xf0\x9f\x98\x80"); },
       "{\"gr\xc3\xbc\xc3\x9f\": {\"string\": \"\xf0\x9f\x98\x80\"}}"},
      {"invalid utf-8 replaced",
       [](MemoryPreferenceStore& s) {
         // The literal is split because 'b' is a hex digit and would otherwise join the \xff
         // escape. 0xff can never occur in UTF-8 and the final 0xc3 lacks its second byte; each
         // becomes U+FFFD, the bytes ef bf bd.
         s.SetString("k",
                     "a\xff"
                     "b\xc3");
       },
       "{\"k\": {\"string\": \"a\xef\xbf\xbd"
       "b\xef\xbf\xbd\"}}"},
      {"empty string value", [](MemoryPreferenceStore& s) { s.SetString("e", ""); },
       R"({"e": {"string": ""}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryPreferenceStore store;
    c.fill(store);
    EXPECT_EQ(PreferencesToJson(store), c.expected);
  }
}

TEST(PreferencesToJson, ParsesBackToTheSameEntries) {
  MemoryPreferenceStore store;
  std::string allBytes;
  // All of ASCII but the zero byte, used as both key and value. It stops at 127 because a lone
  // higher byte is not valid UTF-8 and would come back replaced.
  for (int b = 1; b < 128; ++b) allBytes += static_cast<char>(b);
  store.SetString(allBytes, allBytes);
  store.SetString("CompletedLevels", "0-1,0-2,3-15");
  store.SetInt("V0", 3);
  store.SetString("0-7", "0120012001200120012001200");

  const nlohmann::json parsed = nlohmann::json::parse(PreferencesToJson(store));
  ASSERT_TRUE(parsed.is_object());
  EXPECT_EQ(parsed.size(), 4u);
  EXPECT_EQ(parsed.at(allBytes).at("string"), allBytes);
  EXPECT_EQ(parsed.at("CompletedLevels").at("string"), "0-1,0-2,3-15");
  EXPECT_EQ(parsed.at("V0").at("int"), 3);
  EXPECT_EQ(parsed.at("0-7").at("string"), "0120012001200120012001200");
  for (const auto& [key, value] : parsed.items()) {
    EXPECT_EQ(value.size(), 1u) << key;
  }
}

}  // namespace
