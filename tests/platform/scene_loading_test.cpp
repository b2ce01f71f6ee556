/*
 * Writes scenes and templates as JSON into a temporary data folder and checks what the engine
 * builds from them, refuses and logs. The fixture puts scene Good and template Tile on disk and
 * registers the behaviours they name. StartScene then builds a scene at once, while LoadScene
 * files a request that RunFrame carries out. A load that fails must leave the running scene as it
 * was. The field tests read BehaviourFields directly, without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/log.h"
#include "recorder.h"
#include "temp_data.h"

namespace platform {
namespace {

// Asks for the scene named in its field "Next" when it wakes, as a title screen sends a first
// run on to another screen.
class LoadOnAwake : public Behaviour {
 public:
  // Runs while StartScene is still building the scene, so the request is already pending when
  // StartScene returns.
  void Awake() override { Engine().LoadScene(Fields().String("Next")); }
};

// Keeps what the scene gave it, to check fields reach behaviours.
class FieldReader : public Behaviour {
 public:
  // The fallbacks differ from the values in scene Good, so a lost field would show up as -1 or
  // "none".
  void Awake() override {
    speed = Fields().Float("Speed", -1.0f);
    label = Fields().String("Label", "none");
  }
  float speed = 0.0f;
  std::string label;
};

// Mixes short and full forms: a single number as scale, positions with two or three numbers,
// colours as arrays or hex strings, sounds as a bare name or an object. No files exist for the two
// sounds, and "_comment" must be accepted although unknown keys are otherwise errors.
constexpr const char* kGood = R"({
  "camera": {"size": 7.5, "position": [1, 2], "clearColor": "#336699"},
  "objects": [
    {"name": "Root", "tag": "RootTag", "position": [1, 2, 3], "scale": 2, "static": true,
     "sprite": {"path": "Box", "color": [1, 0, 0], "order": 4},
     "collider": {"size": [2, 1], "offset": [0.5, 0], "enabled": false},
     "sounds": ["click", {"clip": "missingClip", "volume": 0.5}],
     "behaviours": [{"type": "FieldReader", "fields": {"Speed": 2.5, "Label": "go"}}],
     "children": [
       {"name": "Label", "_comment": "ignored", "outline": {"color": "#FFFFFF", "distance": [2, 3]},
        "text": {"text": "PLAY", "font": "bold", "size": 0.5, "align": "left", "order": 6,
                 "color": "#FF000080"}},
       {"template": "Tile", "name": "TileA", "position": [5, 0]}
     ]}
  ]})";

// An object that names this template gets its tag, parts, behaviours and children, while the
// object's own name and position win, as TileA in scene Good shows.
constexpr const char* kTile = R"({
  "name": "Tile", "tag": "TileTag",
  "sprite": {"path": "Box", "order": 9},
  "behaviours": [{"type": "Recorder"}],
  "children": [{"name": "Fill", "sprite": {"path": "Box", "order": 10}}]
})";

class SceneLoadingTest : public ::testing::Test {
 protected:
  // Recorder keeps events and hooks in statics shared by all tests, so they are reset here and
  // again in TearDown. Files and behaviour types must be in place before StartScene, which refuses
  // a scene naming an unregistered type.
  void SetUp() override {
    testing::Recorder::Reset();
    data.WriteSprite("Box", 100, 100, {255, 255, 255, 255});
    data.WriteScene("Good", kGood);
    data.WriteTemplate("Tile", kTile);
    engine.Behaviours().Register<FieldReader>("FieldReader");
    testing::RegisterRecorder(engine);
  }
  void TearDown() override { testing::Recorder::Reset(); }

  bool LogMentions(std::string_view text) const {
    return std::any_of(log.Messages().begin(), log.Messages().end(),
                       [&](const std::string& m) { return m.find(text) != std::string::npos; });
  }

  testing::TempData data;
  MemoryLog log;
  // Built from data and log, so it is declared after them and destroyed before them.
  Engine engine{data.Root(), log};
};

TEST_F(SceneLoadingTest, BuildsObjectsPartsBehavioursAndCamera) {
  LoadResult result = engine.StartScene("Good");
  ASSERT_TRUE(result) << result.error;
  EXPECT_FLOAT_EQ(engine.MainCamera().OrthographicSize(), 7.5f);
  // The file gives just x and y; z falls back to -10.
  EXPECT_EQ(engine.MainCamera().Position(), (Vec3{1, 2, -10}));
  // The blue part of #336699 is 0x99 = 153, and 153 / 255 = 0.6.
  EXPECT_NEAR(engine.MainCamera().ClearColor().b, 0.6f, 1e-6f);

  SceneObject* root = engine.Find("Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Tag(), "RootTag");
  EXPECT_EQ(root->LocalScale(), (Vec3{2, 2, 2}));
  EXPECT_TRUE(root->IsStatic());
  ASSERT_NE(root->GetSprite(), nullptr);
  EXPECT_NE(root->GetSprite()->GetSprite(), nullptr);
  // Three colour numbers leave alpha at 1.
  EXPECT_EQ(root->GetSprite()->Color(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(root->GetSprite()->Order(), 4);
  ASSERT_NE(root->GetCollider(), nullptr);
  EXPECT_FALSE(root->GetCollider()->Enabled());
  EXPECT_EQ(root->GetCollider()->Offset(), (Vec2{0.5f, 0}));
  // A sound whose file is missing still gets its source, so indexes keep following the order in
  // the scene file.
  ASSERT_EQ(root->SoundSourceCount(), 2);
  EXPECT_EQ(root->GetSoundSource(0)->Clip(), nullptr);  // no such file: logged, not fatal
  EXPECT_TRUE(LogMentions("sounds/click.wav"));
  EXPECT_FLOAT_EQ(root->GetSoundSource(1)->Volume(), 0.5f);

  auto* reader = root->GetBehaviour<FieldReader>();
  ASSERT_NE(reader, nullptr);
  EXPECT_FLOAT_EQ(reader->speed, 2.5f);
  EXPECT_EQ(reader->label, "go");
  // Lookup by registered name and lookup by type must reach the same instance.
  EXPECT_EQ(root->GetBehaviour("FieldReader"), reader);
  EXPECT_EQ(root->GetBehaviour<testing::Recorder>(), nullptr);

  SceneObject* label = root->FindChild("Label");
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->GetText(), nullptr);
  EXPECT_EQ(label->GetText()->Text(), "PLAY");
  EXPECT_EQ(label->GetText()->Alignment(), TextAlignment::Left);
  EXPECT_EQ(label->GetText()->Font(), "bold");
  // The fourth byte of #FF000080 is alpha: 0x80 = 128, or about 0.502 of 255.
  EXPECT_NEAR(label->GetText()->Color().a, 128.0f / 255.0f, 1e-6f);
  ASSERT_NE(label->GetOutline(), nullptr);
  EXPECT_EQ(label->GetOutline()->Distance(), (Vec2{2, 3}));
  EXPECT_EQ(label->GetOutline()->Color(), Color::White());

  // A slash in the name walks from parent to child.
  SceneObject* tile = engine.Find("Root/TileA");
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->Tag(), "TileTag");
  EXPECT_EQ(tile->LocalPosition(), (Vec3{5, 0, 0}));
  EXPECT_NE(tile->FindChild("Fill"), nullptr);
  EXPECT_NE(tile->GetBehaviour<testing::Recorder>(), nullptr);
}

TEST_F(SceneLoadingTest, InstancesAreIndependentDeepCopiesWithTheirOwnBehaviours) {
  ASSERT_TRUE(engine.StartScene("Good"));
  // Building scene Good has already woken the Recorder on TileA; without this clear, the exact
  // list of events below would begin with that one.
  testing::Recorder::Events().clear();
  SceneObject* parent = engine.Find("Root");
  SceneObject* a = engine.Instantiate("Tile", parent);
  SceneObject* b = engine.Instantiate("Tile");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->Parent(), parent);
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_NE(a->GetBehaviour<testing::Recorder>(), b->GetBehaviour<testing::Recorder>());
  // Recolours one copy. If the instances shared their parts, the other's Fill would turn black
  // too.
  a->FindChild("Fill")->GetSprite()->SetColor(Color::Black());
  EXPECT_EQ(b->FindChild("Fill")->GetSprite()->Color(), Color::White());
  // Awake runs inside Instantiate, so both events are here before any frame; Start waits for the
  // next RunFrame.
  EXPECT_EQ(testing::Recorder::Events(), (std::vector<std::string>{"Awake:Tile", "Awake:Tile"}));
  engine.RunFrame({});
  // TileA also starts in this frame, but its event reads "Start:TileA" and does not match, which
  // leaves the two new instances.
  EXPECT_EQ(std::count(testing::Recorder::Events().begin(), testing::Recorder::Events().end(),
                       "Start:Tile"),
            2);
  EXPECT_EQ(engine.Instantiate("NoSuchTemplate"), nullptr);
  EXPECT_TRUE(LogMentions("templates/NoSuchTemplate.json"));
}

TEST_F(SceneLoadingTest, MissingSpriteInASceneIsLoggedAndTheSceneStillLoads) {
  data.WriteScene("Sparse", R"({"objects": [{"name": "Pic", "sprite": {"path": "Gone/Away"}}]})");
  ASSERT_TRUE(engine.StartScene("Sparse"));
  SceneObject* pic = engine.Find("Pic");
  ASSERT_NE(pic, nullptr);
  // The renderer is created even though its sprite could not be loaded, so callers must expect a
  // null sprite in it.
  EXPECT_EQ(pic->GetSprite()->GetSprite(), nullptr);
  EXPECT_TRUE(LogMentions("sprites/Gone/Away.png"));
  engine.RunFrame({});  // a sprite-less renderer draws nothing and does not crash
  EXPECT_TRUE(engine.Frame().quads.empty());
}

struct BadScene {
  // Becomes the suffix of the test's name, where GoogleTest accepts letters, digits and
  // underscores.
  const char* name;
  const char* json;
  std::vector<const char*> mentions;  // all must appear in the error
};

// SceneLoadingTest is already a GoogleTest fixture, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BadSceneTest : public SceneLoadingTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, IsRefusedWithAnErrorNamingFileAndObjectAndKeepsTheCurrentScene) {
  ASSERT_TRUE(engine.StartScene("Good"));
  // Kept for its address. Finding the same pointer after the failure shows that the old scene was
  // not torn down and rebuilt, so a new scene has to be checked before the current one is given
  // up.
  SceneObject* before = engine.Find("Root");
  const BadScene& c = GetParam();
  data.WriteScene("Bad", c.json);
  LoadResult result = engine.StartScene("Bad");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("scenes/Bad.json"), std::string::npos) << result.error;
  for (const char* m : c.mentions)
    EXPECT_NE(result.error.find(m), std::string::npos) << result.error;
  EXPECT_TRUE(LogMentions(result.error));
  EXPECT_EQ(engine.ActiveSceneName(), "Good");
  EXPECT_EQ(engine.Find("Root"), before);
  // Requested for after a frame, the same file fails the same way.
  engine.LoadScene("Bad");
  engine.RunFrame({});
  EXPECT_EQ(engine.ActiveSceneName(), "Good");
}

TEST_F(SceneLoadingTest, AFailedLoadIsLoggedOncePerSceneNameHoweverOftenItIsAsked) {
  ASSERT_TRUE(engine.StartScene("Good"));
  // Loading Good logs its missing sounds; they must be gone for the count of two below to hold.
  log.Clear();
  // Asks again in every frame, as a behaviour's Update might. Five failures of the same scene must
  // leave one message, while another name gets its own.
  for (int frame = 0; frame < 5; ++frame) {
    engine.LoadScene("Missing");
    engine.RunFrame({});
  }
  engine.LoadScene("AlsoMissing");
  engine.RunFrame({});
  EXPECT_EQ(engine.ActiveSceneName(), "Good");
  ASSERT_EQ(log.Messages().size(), 2u);
  EXPECT_NE(log.Messages()[0].find("\"Missing\""), std::string::npos);
  EXPECT_NE(log.Messages()[0].find("keeping scene \"Good\""), std::string::npos);
  EXPECT_NE(log.Messages()[1].find("\"AlsoMissing\""), std::string::npos);
  EXPECT_EQ(engine.FailedSceneName(), "AlsoMissing");
  // A caller that reports the error itself still gets it, and nothing is logged.
  const LoadResult quiet = engine.StartScene("Quiet", /*logErrors=*/false);
  EXPECT_FALSE(quiet.ok);
  EXPECT_NE(quiet.error.find("cannot load scene \"Quiet\""), std::string::npos);
  EXPECT_EQ(log.Messages().size(), 2u);
}

// Each case lists fragments that must all occur in the error. Objects are named by path, such as
// "A/B" for B inside A, or by index when they have no name. The misspelt "positon" is intended,
// since unknown keys are errors. Two cases are about range: 1e300 is beyond the float maximum of
// about 3.4e38, and 99999999999 is beyond the int maximum of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSceneTest,
    ::testing::Values(
        BadScene{"notJson", "{\"objects\": [", {"not valid JSON"}},
        BadScene{"notAnObject", "[1, 2]", {"must be a JSON object"}},
        BadScene{"objectsNotArray", R"({"objects": {}})", {"\"objects\" must be an array"}},
        BadScene{"noName", R"({"objects": [{"tag": "x"}]})", {"#0", "needs a \"name\""}},
        BadScene{"badChildScale",
                 R"({"objects": [{"name": "A", "children": [{"name": "B", "scale": "big"}]}]})",
                 {"object \"A/B\"", "\"scale\""}},
        BadScene{"typo",
                 R"({"objects": [{"name": "A", "positon": [1, 2]}]})",
                 {"object \"A\"", "unknown key \"positon\""}},
        BadScene{"unknownBehaviour",
                 R"({"objects": [{"name": "A", "children": [
                      {"name": "B", "behaviours": [{"type": "NoSuchController"}]}]}]})",
                 {"object \"A/B\"", "unknown behaviour \"NoSuchController\""}},
        BadScene{"missingTemplate",
                 R"({"objects": [{"name": "A", "template": "Ghost"}]})",
                 {"object \"A\"", "template \"Ghost\""}},
        BadScene{"badColour",
                 R"({"objects": [{"name": "A", "sprite": {"color": "#12345"}}]})",
                 {"object \"A\"", "\"color\""}},
        BadScene{"badAlign",
                 R"({"objects": [{"name": "A", "text": {"align": "middle"}}]})",
                 {"\"align\""}},
        BadScene{"orderNotInteger",
                 R"({"objects": [{"name": "A", "sprite": {"order": 1.5}}]})",
                 {"\"order\" must be an integer"}},
        BadScene{"numberBeyondFloat",
                 R"({"objects": [{"name": "A", "position": [1e300, 0]}]})",
                 {"object \"A\"", "\"position\""}},
        BadScene{"orderOutOfRange",
                 R"({"objects": [{"name": "A", "sprite": {"order": 99999999999}}]})",
                 {"\"order\" must be an integer"}},
        BadScene{"badCamera", R"({"camera": {"size": 0}, "objects": []})", {"camera", "\"size\""}},
        BadScene{"behaviourWithoutType",
                 R"({"objects": [{"name": "A", "behaviours": [{}]}]})",
                 {"object \"A\"", "\"type\""}}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return std::string(info.param.name); });

TEST_F(SceneLoadingTest, SelfContainingTemplateIsAnErrorNotARecursion) {
  // The template lists itself as a child, so expanding it would have no end. A depth limit turns
  // that into an error for a scene and into null for Instantiate.
  data.WriteTemplate("Loop", R"({"name": "Loop", "children": [{"template": "Loop"}]})");
  data.WriteScene("Looping", R"({"objects": [{"template": "Loop"}]})");
  LoadResult result = engine.StartScene("Looping");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("nested too deep"), std::string::npos) << result.error;
  EXPECT_EQ(engine.Instantiate("Loop"), nullptr);
}

TEST_F(SceneLoadingTest, BadTemplateFileIsNamedInTheError) {
  data.WriteTemplate("Broken", R"({"name": "Broken", "behaviours": [{"type": "Nope"}]})");
  std::string error;
  ObjectDescription d;
  d.templateName = "Broken";
  // This overload takes a description instead of a template name and hands the reason back through
  // the last argument. The message names the template's file, where the unknown behaviour stands.
  EXPECT_EQ(engine.Instantiate(d, nullptr, "test", &error), nullptr);
  EXPECT_NE(error.find("templates/Broken.json"), std::string::npos) << error;
  EXPECT_NE(error.find("unknown behaviour \"Nope\""), std::string::npos) << error;
}

TEST_F(SceneLoadingTest, HostileNestingIsRefusedWithoutExhaustingTheStack) {
  std::string deepChildren = R"({"objects": [)";
  // Nests 500 objects, each inside the children of the one before. The second loop closes one
  // array and one object per level, so the text stays valid JSON and depth is what gets it
  // refused.
  for (int i = 0; i < 500; ++i) deepChildren += R"({"name": "n", "children": [)";
  for (int i = 0; i < 500; ++i) deepChildren += "]}";
  deepChildren += "]}";
  data.WriteScene("DeepChildren", deepChildren);
  LoadResult result = engine.StartScene("DeepChildren");
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("nested too deep"), std::string::npos) << result.error.substr(0, 200);

  // 100000 nested arrays test the parsing stage itself. The brackets are balanced, and the check
  // asks for a refusal without fixing the message.
  std::string deepArrays =
      R"({"objects": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
  data.WriteScene("DeepArrays", deepArrays);
  EXPECT_FALSE(engine.StartScene("DeepArrays").ok);
}

// One JSON value and what each getter should make of it. The test passes -1, -1, false and
// "fallback" as fallbacks, so those results mark a value the getter did not accept.
struct FieldCase {
  const char* json;
  float asFloat;
  int asInt;
  bool asBool;
  const char* asString;
};

class FieldFallback : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldFallback, WrongTypesGiveTheFallback) {
  const FieldCase& c = GetParam();
  // Places the value under the key "v", so 2.5 is parsed as {"v": 2.5}. The key "missing" covers
  // the other way to a fallback, an absent field.
  BehaviourFields fields(nlohmann::json::parse(std::string("{\"v\": ") + c.json + "}"));
  EXPECT_FLOAT_EQ(fields.Float("v", -1.0f), c.asFloat);
  EXPECT_EQ(fields.Int("v", -1), c.asInt);
  EXPECT_EQ(fields.Bool("v", false), c.asBool);
  EXPECT_EQ(fields.String("v", "fallback"), c.asString);
  EXPECT_FLOAT_EQ(fields.Float("missing", -2.0f), -2.0f);
}

// Reading 2.5 as an int drops the fraction and gives 2, and the number 7 does not count as true.
// 1e20 fits a float but not an int, so just the int falls back; 1e300 fits neither. -3000000000 is
// below the int minimum of -2147483648, yet still readable as a float.
INSTANTIATE_TEST_SUITE_P(Values, FieldFallback,
                         ::testing::Values(FieldCase{"2.5", 2.5f, 2, false, "fallback"},
                                           FieldCase{"7", 7.0f, 7, false, "fallback"},
                                           FieldCase{"true", -1.0f, -1, true, "fallback"},
                                           FieldCase{"\"text\"", -1.0f, -1, false, "text"},
                                           FieldCase{"null", -1.0f, -1, false, "fallback"},
                                           FieldCase{"1e20", 1e20f, -1, false, "fallback"},
                                           FieldCase{"1e300", -1.0f, -1, false, "fallback"},
                                           FieldCase{"-3000000000", -3e9f, -1, false, "fallback"},
                                           FieldCase{"[1, 2]", -1.0f, -1, false, "fallback"}));

TEST(BehaviourFieldsTest, ColoursAndVectorsParseOrFallBack) {
  BehaviourFields fields(nlohmann::json::parse(
      R"({"c": [0.5, 0.25, 1], "hex": "#FF0000", "bad": [1], "v": [1, 2], "v3": [1, 2, 3]})"));
  EXPECT_EQ(fields.Color("c"), (Color{0.5f, 0.25f, 1, 1}));
  EXPECT_EQ(fields.Color("hex"), (Color{1, 0, 0, 1}));
  // One number is too few for a colour, so the caller's fallback is returned whole.
  EXPECT_EQ(fields.Color("bad", Color::White()), Color::White());
  // Two numbers are enough for a vector; z becomes 0.
  EXPECT_EQ(fields.Vector("v"), (Vec3{1, 2, 0}));
  EXPECT_EQ(fields.Vector("v3"), (Vec3{1, 2, 3}));
  // The key "c3" does not exist, so this is the absent field and not a malformed one.
  EXPECT_EQ(fields.Vector("c3", {9, 9, 9}), (Vec3{9, 9, 9}));
  BehaviourFields notObject(nlohmann::json::parse("[1, 2]"));
  // The input was an array. It is replaced by an object, so code that reads Json() can rely on
  // that type.
  EXPECT_TRUE(notObject.Json().is_object());
  BehaviourFields copy = fields;
  EXPECT_EQ(copy.Color("hex"), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Children are matched by name. Fill exists in the template, so the scene's entry changes it in
// place: order 10 becomes 11, the position is set, and it keeps index 0. Extra has no match and is
// appended, giving two children and not three.
TEST_F(SceneLoadingTest, AChildNamedLikeATemplateChildOverridesItOthersAreAdded) {
  data.WriteScene("Retitled", R"({"objects": [
    {"template": "Tile", "name": "T", "children": [
      {"name": "Fill", "position": [1, 0], "sprite": {"path": "Box", "order": 11}},
      {"name": "Extra", "sprite": {"path": "Box"}}]}]})");
  LoadResult result = engine.StartScene("Retitled");
  ASSERT_TRUE(result) << result.error;
  SceneObject* tile = engine.Find("T");
  ASSERT_NE(tile, nullptr);
  ASSERT_EQ(tile->ChildCount(), 2);
  EXPECT_EQ(tile->Child(0)->Name(), "Fill");
  EXPECT_EQ(tile->Child(0)->GetSprite()->Order(), 11);
  EXPECT_EQ(tile->Child(0)->LocalPosition(), (Vec3{1, 0, 0}));
  EXPECT_EQ(tile->Child(1)->Name(), "Extra");
}

// A scene started at once replaces the one whose request is still waiting, so that request
// ends with it; a request the new scene makes while it builds is kept.
TEST_F(SceneLoadingTest, StartingASceneDropsTheEndedScenesPendingLoad) {
  // Must come before StartScene, which would refuse the scene for an unknown behaviour.
  engine.Behaviours().Register<LoadOnAwake>("LoadOnAwake");
  data.WriteScene("Redirects", R"({"objects": [{"name": "R", "behaviours": [
      {"type": "LoadOnAwake", "fields": {"Next": "Good"}}]}]})");
  data.WriteScene("Plain", R"({"objects": [{"name": "P"}]})");
  ASSERT_TRUE(engine.StartScene("Redirects"));
  EXPECT_TRUE(engine.SceneLoadPending());
  // Redirects has asked for Good, but no frame has run yet. Starting Plain directly must discard
  // that request, or the next frame would replace Plain with Good.
  ASSERT_TRUE(engine.StartScene("Plain"));
  EXPECT_FALSE(engine.SceneLoadPending());
  engine.RunFrame({});
  EXPECT_EQ(engine.ActiveSceneName(), "Plain");

  // The same scene again, this time with a frame right after it: the request made during Awake
  // survives the end of StartScene and is carried out.
  ASSERT_TRUE(engine.StartScene("Redirects"));
  engine.RunFrame({});
  EXPECT_EQ(engine.ActiveSceneName(), "Good");
}

}  // namespace
}  // namespace platform
