/*
 * Prints or checks what the current scene holds, without driving it. Handlers look up their object
 * or board afresh through the engine at each call, so nothing found here is carried from one
 * command to the next. Reports go to the context's stream as single JSON lines built by the
 * description functions, while failures are returned as text for RunScript to report.
 */
#include "automation/probe_commands.h"

#include <optional>
#include <ostream>
#include <string>

#include "automation/board_cells.h"
#include "automation/object_description.h"
#include "automation/script_context.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace automation {

namespace {

// `error` is written only when the result is null, so callers test the pointer and then return the
// message.
platform::SceneObject* FindObject(ScriptContext& c, const std::string& path, std::string& error) {
  platform::SceneObject* object = c.engine->Find(path);
  if (object == nullptr) {
    error = "no object '" + path + "' in scene '" + c.engine->ActiveSceneName() + "'";
  }
  return object;
}

std::string DumpObject(ScriptContext& c, const ScriptArgs& a) {
  std::string error;
  const platform::SceneObject* object = FindObject(c, a.Word(0), error);
  if (object == nullptr) return error;
  *c.out << DescribeObject(*object, c.engine->MainCamera(), c.fonts) << "\n" << std::flush;
  return {};
}

std::string DumpScene(ScriptContext& c, const ScriptArgs&) {
  *c.out << DescribeScene(*c.engine, c.fonts) << "\n" << std::flush;
  return {};
}

// `\n` in the expected text stands for a line break, since a script line cannot hold one.
std::string WithLineBreaks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The bound on i + 1 keeps a backslash at the very end as it is. There is no escape for the
    // pair itself: a backslash followed by n becomes a line break even when another backslash
    // precedes it.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string ExpectText(ScriptContext& c, const ScriptArgs& a) {
  std::string error;
  const platform::SceneObject* object = FindObject(c, a.Word(0), error);
  if (object == nullptr) return error;
  const platform::TextRenderer* text = object->GetText();
  if (text == nullptr) return "object '" + a.Word(0) + "' has no text";
  const std::string expected = WithLineBreaks(a.Word(1));
  // The match is exact, case and spaces included. ParseScript joins the words of the expected text
  // with single spaces, so a run of spaces in the script line arrives here as one.
  if (text->Text() != expected) {
    return "expected '" + a.Word(0) + "' to read '" + expected + "', but it reads '" +
           text->Text() + "'";
  }
  return {};
}

std::string CellPos(ScriptContext& c, const ScriptArgs& a) {
  const BoardCells* board = FindBoardCells(*c.engine);
  if (board == nullptr) return "no board in scene '" + c.engine->ActiveSceneName() + "'";
  const int column = static_cast<int>(a.Int(0));
  const int row = static_cast<int>(a.Int(1));
  // The board decides the upper limits and answers with no value outside them; negative indices
  // were already refused by the argument rules' minimum of 0.
  const std::optional<platform::Vec2> world = board->CellWorldCentre(column, row);
  if (!world) {
    return "cell outside the " + std::to_string(board->CellColumns()) + "x" +
           std::to_string(board->CellRows()) + " board";
  }
  // The pixel is worked out with the same z = 0 projection that the world pointer commands use, so
  // the printed pair can be given to `press` or `tap`.
  const platform::Vec3 s = c.engine->MainCamera().WorldToScreen({world->x, world->y, 0.0f});
  *c.out << ScreenPointJson({s.x, s.y}) << "\n" << std::flush;
  return {};
}

}  // namespace

void RegisterInspectionCommands(CommandRegistry& r) {
  const ArgRule path{"PATH", ArgKind::Word, {}, std::nullopt};
  r.Add({"dump-object", {path}, "print one object as one line of JSON", DumpObject});
  r.Add({"dump-scene",
         {},
         "print the scene's name and every active object with a text, sprite or collider",
         DumpScene});
  // TEXT has to be the last rule, since ParseScript gathers the remaining words only for a
  // trailing Text argument.
  r.Add({"expect-text",
         {path, {"TEXT", ArgKind::Text, {}, std::nullopt}},
         "fail unless the object's text is TEXT (the rest of the line; \\n is a line break)",
         ExpectText});
  r.Add({"cell-pos",
         {{"C", ArgKind::Int, {}, 0}, {"R", ArgKind::Int, {}, 0}},
         "print the screen pixel centre of a board cell",
         CellPos});
}

}  // namespace automation
