/*
 * Turns script words into calls on the engine and the headless backend, one handler per command.
 * RegisterEngineCommands fills the registry; ParseScript later checks script lines against the
 * rules given there, so handlers read arguments by position without testing kind or count again.
 * Pointer commands share one path: read a point from arguments 0 and 1, project it to pixels if it
 * is a world point, then hand it to the backend. Handlers keep no state of their own: what one
 * command leaves in the engine or backend is what the next one acts on, so the order of script
 * lines matters.
 */
#include "automation/engine_commands.h"

#include <cmath>
#include <string>

#include "automation/probe_commands.h"
#include "automation/script_context.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/store/prefs_json.h"

namespace automation {

namespace {

using platform::Vec2;

// Screens larger than this are refused rather than allocating gigabytes for a typo.
constexpr long long kMaxScreenSide = 16384;

ArgRule Int(std::string name, long long minimum) {
  return {std::move(name), ArgKind::Int, {}, minimum};
}
// No minimum here: coordinates may be negative or fractional, and any finite number passes.
ArgRule Number(std::string name) {
  return {std::move(name), ArgKind::Number, {}, std::nullopt};
}
ArgRule Word(std::string name, std::vector<std::string> choices = {}) {
  return {std::move(name), ArgKind::Word, std::move(choices), std::nullopt};
}

// The optional last word naming the mouse button.
ArgRule Button() {
  // "right" is the sole legal word, so leaving the argument out is how a script asks for the
  // default button. The rule has to stay last in a command's list, because ParseScript looks for
  // optional arguments from the end.
  ArgRule rule = Word("BUTTON", {"right"});
  rule.optional = true;
  return rule;
}

// The count is tested first because ScriptArgs::Word throws on an index out of range. With `at` 2,
// "press 10 20" has two arguments and gives false, while "press 10 20 right" has three and gives
// true.
bool RightButton(const ScriptArgs& args, std::size_t at) {
  return args.Count() > at && args.Word(at) == "right";
}

Vec2 ScreenPoint(const ScriptArgs& args) {
  return {static_cast<float>(args.Number(0)), static_cast<float>(args.Number(1))};
}

// Projects a point of the z = 0 plane through the main camera as it stands at the call. A result
// kept across a camera or screen size change would be stale, so callers convert just before use.
Vec2 WorldToScreen(ScriptContext& c, Vec2 world) {
  const platform::Vec3 s = c.engine->MainCamera().WorldToScreen({world.x, world.y, 0.0f});
  return {s.x, s.y};
}

Vec2 WorldPoint(ScriptContext& c, const ScriptArgs& args) {
  return WorldToScreen(c, ScreenPoint(args));
}

// The move to the same point adds a frame in which the pointer is held, which keeps press and
// release apart. The click command is the one that puts both within one frame.
void Tap(ScriptContext& c, Vec2 screen, bool right = false) {
  c.backend->Press(screen, right);
  c.backend->Move(screen);
  c.backend->Release();
}

std::string Screen(ScriptContext& c, const ScriptArgs& a) {
  // Compared as long long, before the casts to int below, so a huge value is refused instead of
  // wrapping to a small one. 16384 passes and 16385 does not; the lower limit of 1 is already
  // enforced by the argument rule.
  if (a.Int(0) > kMaxScreenSide || a.Int(1) > kMaxScreenSide) {
    return "screen sides must be at most " + std::to_string(kMaxScreenSide) + " pixels";
  }
  c.backend->SetScreenSize(static_cast<int>(a.Int(0)), static_cast<int>(a.Int(1)));
  return {};
}

std::string Orientation(ScriptContext& c, const ScriptArgs& a) {
  using platform::ScreenOrientation;
  const std::string& w = a.Word(0);
  // "portrait" needs no test of its own: the rule's choices let no other word fall through to this
  // default.
  ScreenOrientation o = ScreenOrientation::Portrait;
  if (w == "portrait-upside-down") o = ScreenOrientation::PortraitUpsideDown;
  if (w == "landscape-left") o = ScreenOrientation::LandscapeLeft;
  if (w == "landscape-right") o = ScreenOrientation::LandscapeRight;
  c.backend->SetOrientation(o);
  return {};
}

std::string Scene(ScriptContext& c, const ScriptArgs& a) {
  // A failed load comes back as text, which RunScript reports with the line number and which ends
  // the script.
  platform::LoadResult result = c.engine->StartScene(a.Word(0), /*logErrors=*/false);
  if (!result) return result.error;
  return {};
}

std::string Frames(ScriptContext& c, const ScriptArgs& a) {
  c.backend->RunFrames(static_cast<int>(a.Int(0)));
  return {};
}

std::string Key(ScriptContext& c, const ScriptArgs& a) {
  // The rule admits two words, so the else branch can only mean ctrl+z.
  if (a.Word(0) == "escape") {
    c.backend->PressKey(platform::Key::Escape);
  } else {
    c.backend->PressKey(platform::Key::Z, true);
  }
  return {};
}

std::string TapObject(ScriptContext& c, const ScriptArgs& a) {
  platform::SceneObject* object = c.engine->Find(a.Word(0));
  if (object == nullptr) return "no object named '" + a.Word(0) + "'";
  platform::BoxCollider* collider = object->GetCollider();
  if (collider == nullptr) return "object '" + a.Word(0) + "' has no collider";
  // The object itself is not called: its collider's centre becomes a pixel, and the tap there
  // takes the same path as a plain `tap` at that pixel.
  const platform::Vec3 centre = collider->WorldBounds().center;
  Tap(c, WorldToScreen(c, {centre.x, centre.y}));
  return {};
}

std::string Shot(ScriptContext& c, const ScriptArgs& a) {
  std::string error;
  if (!c.backend->WriteScreenshot(a.Word(0), &error)) return error;
  return {};
}

std::string DumpPrefs(ScriptContext& c, const ScriptArgs&) {
  // The context's store pointer is null by default, so it is tested before being dereferenced. The
  // flush after the report lets a reader of the stream see it before the next command runs.
  if (c.prefs == nullptr) return "no preference store";
  *c.out << platform::PreferencesToJson(*c.prefs) << "\n" << std::flush;
  return {};
}

std::string Sounds(ScriptContext& c, const ScriptArgs&) {
  *c.out << c.backend->Sounds().Format() << std::flush;
  return {};
}

std::string ExpectScene(ScriptContext& c, const ScriptArgs& a) {
  const std::string& active = c.engine->ActiveSceneName();
  if (active != a.Word(0))
    return "expected scene '" + a.Word(0) + "', but '" + active + "' is active";
  return {};
}

}  // namespace

void RegisterEngineCommands(CommandRegistry& r) {
  r.Add({"screen", {Int("W", 1), Int("H", 1)}, "set the screen size in pixels", Screen});
  r.Add({"orientation",
         {Word("O", {"portrait", "portrait-upside-down", "landscape-left", "landscape-right"})},
         "set the device orientation",
         Orientation});
  r.Add({"scene", {Word("NAME")}, "start a scene at once", Scene});
  r.Add({"frames", {Int("N", 0)}, "run N frames, the pointer as it is", Frames});
  r.Add({"press",
         {Number("X"), Number("Y"), Button()},
         "pointer goes down at a screen pixel (one frame); right: the right mouse button",
         [](ScriptContext& c, const ScriptArgs& a) {
           // The result is spelled std::string() because a lambda without a declared return type
           // cannot deduce one from `{}`.
           c.backend->Press(ScreenPoint(a), RightButton(a, 2));
           return std::string();
         }});
  r.Add({"move",
         {Number("X"), Number("Y")},
         "held pointer moves to a screen pixel (one frame)",
         [](ScriptContext& c, const ScriptArgs& a) {
           c.backend->Move(ScreenPoint(a));
           return std::string();
         }});
  // The button a release names is the one its press used: the word is accepted so scripts
  // read as they are played.
  r.Add({"release",
         {Button()},
         "pointer goes up (one frame; two right after a press)",
         [](ScriptContext& c, const ScriptArgs&) {
           c.backend->Release();
           return std::string();
         }});
  r.Add({"tap",
         {Number("X"), Number("Y"), Button()},
         "press, one held frame, release at a screen pixel",
         [](ScriptContext& c, const ScriptArgs& a) {
           Tap(c, ScreenPoint(a), RightButton(a, 2));
           return std::string();
         }});
  r.Add({"click",
         {Number("X"), Number("Y"), Button()},
         "press and release within one frame at a screen pixel, as a quick click (runs until the "
         "release shows: three frames)",
         [](ScriptContext& c, const ScriptArgs& a) {
           c.backend->Click(ScreenPoint(a), RightButton(a, 2));
           return std::string();
         }});
  r.Add({"press-world",
         {Number("X"), Number("Y")},
         "press at a world point",
         [](ScriptContext& c, const ScriptArgs& a) {
           c.backend->Press(WorldPoint(c, a));
           return std::string();
         }});
  r.Add({"move-world",
         {Number("X"), Number("Y")},
         "move to a world point",
         [](ScriptContext& c, const ScriptArgs& a) {
           c.backend->Move(WorldPoint(c, a));
           return std::string();
         }});
  r.Add({"tap-world",
         {Number("X"), Number("Y")},
         "tap at a world point",
         [](ScriptContext& c, const ScriptArgs& a) {
           Tap(c, WorldPoint(c, a));
           return std::string();
         }});
  r.Add({"tap-object", {Word("NAME")}, "tap the centre of the named object's collider", TapObject});
  r.Add({"key", {Word("KEY", {"escape", "ctrl+z"})}, "a key goes down (one frame)", Key});
  r.Add({"shot", {Word("FILE")}, "write the screen as a PNG", Shot});
  r.Add({"dump-prefs", {}, "print the preference store as one JSON object", DumpPrefs});
  r.Add({"sounds", {}, "print every sound played so far", Sounds});
  r.Add({"expect-scene", {Word("NAME")}, "fail unless NAME is the active scene", ExpectScene});
  RegisterInspectionCommands(r);
}

}  // namespace automation
