#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation_log.h"
#include "platform/behaviour_registry.h"
#include "platform/camera.h"
#include "platform/device.h"
#include "platform/hit.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/render_list.h"
#include "platform/resources.h"
#include "platform/scene_description.h"
#include "platform/scene_object.h"
#include "platform/sequence.h"
#include "platform/sound_queue.h"

namespace platform {

// The result of loading a scene or instantiating a template at once.
struct LoadResult {
  bool ok = false;
  std::string error;  // names the file and the object
  explicit operator bool() const { return ok; }
};

// The scene engine: owns the active scene with its objects, behaviours and sequences, the
// camera, the input of the frame, the resources, the device, the random source, the sound queue
// and the animation log. The backend drives it:
//
//   Engine engine(dataRoot, log);
//   RegisterGameBehaviours(engine.Behaviours());
//   engine.StartScene("MainMenu");
//   while (!engine.QuitRequested()) {
//     engine.MainCamera().SetScreenSize(w, h);   // and engine.GetDevice() orientation
//     engine.RunFrame(snapshot);                  // the frame contract
//     draw(engine.Frame()); mix(engine.Sounds()); engine.Sounds().Clear();
//   }
//   engine.NotifyQuitOrSuspend();
//
// A frame (RunFrame): the overlay takes the pointer first when a press lands on it -> Start for
// behaviours not yet started -> every Update (scene order) -> sequences advance -> every
// LateUpdate -> destroyed objects are removed -> the render list is built -> a scene load
// requested during the frame takes effect (the old scene ends with its objects and sequences;
// the new one is built, Awake, then Start). After a switch, Frame() still holds the old scene's
// last frame (its objects are kept until the next RunFrame), so the backend can draw it.
class Engine {
 public:
  // `log` must outlive the engine.
  Engine(std::string dataRoot, Log& log, std::uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- services
  BehaviourRegistry& Behaviours() { return registry_; }
  ResourceLoader& Resources() { return resources_; }
  Camera& MainCamera() { return camera_; }
  platform::Device& GetDevice() { return device_; }
  platform::Random& Rng() { return random_; }
  platform::Log& GetLog() { return *log_; }
  SoundQueue& Sounds() { return sounds_; }
  AnimationLog& Animations() { return animations_; }

  // --- scenes
  // Loads a scene at once (start-up, tests): builds it from <root>/scenes/<name>.json, runs
  // Awake and Start. On failure the current scene stays and the error is returned and, with
  // `logErrors`, logged: once per scene name for the whole run. Callers that report the error
  // themselves (the command line, scripts) pass false. Called during a frame (or from an Awake
  // while a scene builds) it acts as LoadScene, since the running behaviour's scene cannot end
  // under it.
  LoadResult StartScene(std::string_view name, bool logErrors = true);
  // The same from a description already in memory; `label` names it in errors.
  LoadResult StartScene(const SceneDescription& scene, std::string_view name,
                        std::string_view label = "scene", bool logErrors = true);
  // Requests a scene; it is loaded after the current frame (the last request wins). Called
  // outside a frame, it is loaded at the end of the next RunFrame.
  void LoadScene(std::string_view name);
  const std::string& ActiveSceneName() const { return sceneName_; }
  // The scene the last failed load asked for (logged or not), until a scene loads; empty when
  // none failed since.
  const std::string& FailedSceneName() const { return failedScene_; }
  bool SceneLoadPending() const { return !pendingScene_.empty(); }
  // Asks the application to quit; the backend reads QuitRequested().
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // --- objects
  // Creates an empty root object (or a child of `parent`) in the active scene.
  SceneObject& CreateObject(std::string_view name, SceneObject* parent = nullptr);
  // A deep copy of the template <root>/templates/<name>.json: parts, children and behaviours
  // (which get Awake at once and Start before their first Update). Null when the template is
  // missing or bad (logged).
  SceneObject* Instantiate(std::string_view templateName, SceneObject* parent = nullptr);
  // Instantiates a description already in memory; `label` names it in errors.
  SceneObject* Instantiate(const ObjectDescription& description, SceneObject* parent,
                           std::string_view label, std::string* error = nullptr);
  // The first object in scene order with this name, active or not; "A/B" finds A anywhere,
  // then its child B. Destroyed objects are never found.
  SceneObject* Find(std::string_view nameOrPath) const;
  // Every object with the tag, in scene order (allocates; not for per-frame use).
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  // Objects of the active scene in scene order, including destroyed ones awaiting removal.
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
  void Destroy(SceneObject* object);

  // --- hit test
  // Writes the enabled colliders on active objects containing `world` into `buffer`, topmost
  // first (higher drawing order first; ties: later in scene order first), at most four, and
  // returns how many. Does not allocate.
  int OverlapPoint(Vec2 world, HitBuffer& buffer) const;

  // --- frame
  void RunFrame(const InputSnapshot& input);
  const InputSnapshot& Input() const { return input_; }
  // The frame duration of the current frame, seconds.
  float DeltaTime() const { return input_.deltaTime; }
  // Seconds of frame durations since the engine started.
  double Time() const { return time_; }
  std::uint64_t FrameCount() const { return frameCount_; }
  bool InFrame() const { return inFrame_; }
  // The render list of the last frame.
  const RenderList& Frame() const { return renderList_; }
  // Builds the render list of the current state (RunFrame does this itself unless a backend
  // that draws only on request has turned that off).
  void BuildRenderList();
  // On by default. A run that draws only when asked (a headless fuzz or soak run) turns it
  // off and calls BuildRenderList() before it draws: most of a frame's cost is the list.
  void SetBuildsRenderListEachFrame(bool each) { renderListEachFrame_ = each; }

  // Calls OnQuitOrSuspend on every behaviour of the scene.
  void NotifyQuitOrSuspend();

  // --- internal, used by objects and parts
  Sequence& StartSequence(SceneObject& owner);
  void StopSequences(const SceneObject& owner, Sequence::Id id, bool all);
  void AwakeBehaviour(Behaviour& behaviour);
  // True while a scene or template is being built (Awake calls wait for the whole tree).
  bool Building() const { return building_ > 0; }

 private:
  void EndScene();
  LoadResult FailedLoad(std::string_view name, std::string_view why, bool logErrors);
  LoadResult BuildScene(const SceneDescription& scene, std::string_view label);
  bool Validate(const ObjectDescription& description, std::string_view label,
                const std::string& parentPath, int depth, std::string* error);
  SceneObject* Build(const ObjectDescription& description, SceneObject* parent, int depth,
                     std::vector<Behaviour*>& created);
  // Builds a validated description under `parent` and wakes what it created.
  SceneObject* BuildInstance(const ObjectDescription& description, SceneObject* parent);
  void RouteOverlayPointer(InputSnapshot& input);
  void RemoveDestroyed();
  void ReleaseRetired();
  void AdvanceSequences();
  void AppendObjectToRenderList(const SceneObject& object, bool overlay, float canvasUnit,
                                Vec3 canvasOrigin);

  Log* log_;
  BehaviourRegistry registry_;
  ResourceLoader resources_;
  Camera camera_;
  platform::Device device_;
  platform::Random random_;
  SoundQueue sounds_;
  AnimationLog animations_;

  std::string sceneName_;
  std::string pendingScene_;
  std::string failedScene_;
  // Scene names whose failed load has been logged.
  std::set<std::string, std::less<>> loggedLoadFailures_;
  // Templates that passed validation, as parsed: the same parsed template passes again (a
  // board instantiates its tile four hundred times). Behaviours are only ever registered, so
  // a pass stays a pass; a template parsed afresh is checked afresh.
  std::map<std::string, std::shared_ptr<const ObjectDescription>, std::less<>> validTemplates_;
  bool quitRequested_ = false;

  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<std::unique_ptr<Sequence>> sequences_;
  // The objects of the scene that ended last, kept until the next frame starts.
  std::vector<std::unique_ptr<SceneObject>> retired_;
  std::uint64_t nextSceneOrder_ = 0;
  Sequence::Id nextSequenceId_ = 1;
  bool anyDestroyed_ = false;
  std::uint64_t sceneGeneration_ = 0;

  InputSnapshot input_;
  double time_ = 0.0;
  std::uint64_t frameCount_ = 0;
  bool inFrame_ = false;
  bool sceneStarted_ = false;
  int building_ = 0;

  // The overlay button a press began on, and whether the current gesture belongs to the
  // overlay.
  SceneObject* pressedButton_ = nullptr;
  bool overlayOwnsPointer_ = false;

  RenderList renderList_;
  bool renderListEachFrame_ = true;
};

}  // namespace platform
