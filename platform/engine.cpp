/*
 * Owns the scene objects and their timed sequences and drives them. A scene is parsed and
 * validated before the running one is touched, then built, awoken and started. RunFrame repeats a
 * fixed order: pointer routing, Start, Update, sequences, LateUpdate, removal, render list.
 * Destroy only marks objects until the removal step, and the objects of an ended scene wait in
 * retired_ because the render list still points into them. A scene requested during a frame waits
 * in pendingScene_ until that frame is over.
 */
#include "platform/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/file_reader.h"

namespace platform {

namespace {

// Ends the recursion of a template that contains itself. The entry itself is depth 0, so sixteen
// nested templates pass and the seventeenth fails.
constexpr int kMaxTemplateDepth = 16;

// An object belongs to the overlay when it or any ancestor carries a canvas. Pointer routing and
// the render list both decide by this test, so what is drawn as overlay is also what takes
// presses.
bool UnderCanvas(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    if (o->GetCanvas()) return true;
  }
  return false;
}

// The absolute values keep the size positive when a negative scale mirrors the object. Clicks and
// drawing share this box.
Bounds ButtonBounds(const SceneObject& object, const UiButton& button) {
  Vec3 p = object.Position();
  Vec3 s = object.WorldScale();
  return {p, {std::fabs(button.Size().x * s.x), std::fabs(button.Size().y * s.y), 0.0f}};
}

}  // namespace

// Only a pointer to the log is kept, so the log must outlive the engine's use of it.
Engine::Engine(std::string dataRoot, Log& log, std::uint64_t seed)
    : log_(&log), resources_(std::move(dataRoot), log), random_(seed) {}

// EndScene merely moves the objects to retired_, so the second call is needed to free them.
Engine::~Engine() {
  EndScene();
  ReleaseRetired();
}

// ---------------------------------------------------------------- scenes

LoadResult Engine::StartScene(std::string_view name, bool logErrors) {
  // The name becomes part of a file path, so it is checked before any file is opened. Every
  // failure from here to the parse leaves the running scene in place.
  if (!IsSafeResourcePath(name)) return FailedLoad(name, "not a scene name", logErrors);
  std::string path = resources_.ScenePath(name);
  std::string why;
  const std::optional<std::string> text = ReadTextFile(path, &why);
  if (!text) return FailedLoad(name, why, logErrors);
  SceneParseResult parsed = ParseScene(*text, path);
  if (!parsed.scene) return FailedLoad(name, parsed.error, logErrors);
  return StartScene(*parsed.scene, name, path, logErrors);
}

LoadResult Engine::StartScene(const SceneDescription& scene, std::string_view name,
                              std::string_view label, bool logErrors) {
  LoadResult result;
  // Tearing the scene down under a running behaviour would leave it without an object.
  if (inFrame_ || building_ > 0) {
    // The request is only queued: ok means accepted, not loaded, and error carries the notice.
    // RunFrame later loads the scene file of this name.
    result.error = "scene \"" + std::string(name) + "\" requested during a frame; loading it after";
    LoadScene(name);
    result.ok = true;
    return result;
  }
  // All objects are checked before EndScene, because after it there is no scene left to fall back
  // on.
  for (const auto& object : scene.objects) {
    std::string error;
    if (!Validate(object, label, "", 0, &error)) return FailedLoad(name, error, logErrors);
  }
  EndScene();
  // A load the ended scene asked for ends with it; the new scene's own requests (from its
  // Awake or Start) still count.
  pendingScene_.clear();
  sceneName_.assign(name);
  failedScene_.clear();
  // Goes up even when the same scene is loaded again, which the scene name alone would not show.
  ++sceneGeneration_;
  // Starts from a default camera so that nothing the old scene set carries over. The screen size
  // belongs to the display, not the scene, and is kept.
  Camera fresh;
  fresh.SetScreenSize(camera_.PixelWidth(), camera_.PixelHeight());
  camera_ = fresh;
  if (scene.camera.size) camera_.SetOrthographicSize(*scene.camera.size);
  if (scene.camera.position) camera_.SetPosition(*scene.camera.position);
  if (scene.camera.clearColor) camera_.SetClearColor(*scene.camera.clearColor);
  return BuildScene(scene, label);
}

// Records the name and builds the message even when logging is off. A call with logErrors false
// does not mark the name as logged, so a later call with logging on still writes its message.
LoadResult Engine::FailedLoad(std::string_view name, std::string_view why, bool logErrors) {
  LoadResult result;
  failedScene_.assign(name);
  result.error = "cannot load scene \"" + std::string(name) + "\": " + std::string(why);
  if (!sceneName_.empty()) result.error += "; keeping scene \"" + sceneName_ + "\"";
  // A screen that asks again every frame (after a win, say) would otherwise fill the log;
  // the files do not change during a run, so the first message says it all.
  if (logErrors && loggedLoadFailures_.insert(std::string(name)).second) {
    log_->Write(result.error);
  }
  return result;
}

// Works in three passes: build everything, then every Awake, then every Start. An Awake can thus
// look up any object of the scene, and a Start can rely on the scene's Awake calls having run.
LoadResult Engine::BuildScene(const SceneDescription& scene, std::string_view) {
  std::vector<Behaviour*> created;
  // While this is above zero, StartScene queues a request and does not tear down half-built
  // objects.
  ++building_;
  for (const auto& object : scene.objects) Build(object, nullptr, 0, created);
  --building_;
  for (Behaviour* b : created) AwakeBehaviour(*b);
  sceneStarted_ = true;
  // Everything not started yet, including what the Awake calls instantiated.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    // Fetched by index each time, because a Start may create objects and move the vector's
    // storage. The objects themselves stay where they are.
    SceneObject* o = objects_[i].get();
    for (std::size_t j = 0; j < o->behaviours_.size(); ++j) {
      Behaviour* b = o->behaviours_[j].get();
      if (!o->destroyed_ && b->awoken_ && !b->started_) {
        b->started_ = true;
        b->Start();
      }
    }
  }
  return {true, {}};
}

void Engine::EndScene() {
  // Sequences refer to their owners, so they are dropped before the objects leave.
  sequences_.clear();
  pressedButton_ = nullptr;
  overlayOwnsPointer_ = false;
  sceneStarted_ = false;
  // The last frame's render list still points into these objects (and pictures only they
  // hold) until the backend has drawn it, so they are freed at the start of the next frame.
  ReleaseRetired();
  retired_ = std::move(objects_);
  // A moved-from vector is valid but not guaranteed to be empty.
  objects_.clear();
}

// Frees the objects of an ended scene from the back. Build appends a parent before its children,
// so in a built tree the children go first.
void Engine::ReleaseRetired() {
  // With nothing retired the render list is left as it is and can still be drawn.
  if (retired_.empty()) return;
  // The render list may still point into them (two loads outside a frame in a row).
  renderList_.Clear();
  // Children first, so no behaviour outlives the objects below it.
  while (!retired_.empty()) retired_.pop_back();
}

// Only notes the name. Before the load happens a later call replaces an earlier one, and an empty
// name cancels the request.
void Engine::LoadScene(std::string_view name) {
  pendingScene_.assign(name);
}

// Checks an entry, the templates it names and its children before anything is built, and stops at
// the first problem, which it writes to error; error must not be null. Depth counts template
// nesting only: children keep their parent's depth, so a deep tree of plain objects is not
// refused.
bool Engine::Validate(const ObjectDescription& d, std::string_view label,
                      const std::string& parentPath, int depth, std::string* error) {
  std::string path =
      (parentPath.empty() ? "" : parentPath + "/") + (d.name.empty() ? d.templateName : d.name);
  // Returns false in every case, so a check can report and leave in one statement.
  auto fail = [&](const std::string& what) {
    *error = std::string(label) + ": object \"" + path + "\": " + what;
    return false;
  };
  if (depth > kMaxTemplateDepth)
    return fail("templates nested too deep (does one contain itself?)");
  if (!d.templateName.empty()) {
    std::string why;
    auto tmpl = resources_.LoadTemplate(d.templateName, &why);
    if (!tmpl) return fail("template \"" + d.templateName + "\": " + why);
    std::string templateLabel = "templates/" + d.templateName + ".json";
    // The template is checked under its own label with an empty parent path, so an error inside it
    // points to the template's file, not to the entry that uses it.
    if (!Validate(*tmpl, templateLabel, "", depth + 1, error)) return false;
  }
  for (const auto& b : d.behaviours) {
    if (!registry_.Has(b.type)) return fail("unknown behaviour \"" + b.type + "\"");
  }
  for (const auto& child : d.children) {
    if (!Validate(child, label, path, depth, error)) return false;
  }
  return true;
}

namespace {

// An instance is its template with the entry's settings on top: given values and parts replace
// the template's, sounds and behaviours are added after its own. A child entry named like one of
// the template's children (and not itself an instance) overrides that child the same way, so a
// scene can retitle a widget's label; other children are added after the template's.
// An entry that names a template and sets nothing else (what Instantiate(name) builds, once
// per tile of a board): its instance is the template as it stands, with no copy to merge into.
bool OnlyNamesTemplate(const ObjectDescription& d) {
  // Must test every field that ApplyOverrides merges. A field left out here would be dropped
  // silently from an entry that sets nothing else.
  return d.name.empty() && !d.tag && !d.active && !d.position && !d.scale && !d.isStatic &&
         !d.sprite && !d.text && !d.mesh && !d.collider && !d.canvas && !d.button && !d.outline &&
         d.sounds.empty() && d.behaviours.empty() && d.children.empty();
}

void ApplyOverrides(ObjectDescription& merged, const ObjectDescription& d) {
  if (!d.name.empty()) merged.name = d.name;
  if (d.tag) merged.tag = d.tag;
  if (d.active) merged.active = d.active;
  if (d.position) merged.position = d.position;
  if (d.scale) merged.scale = d.scale;
  // A plain flag has no unset state, so an entry can make an instance static but cannot undo it
  // when the template already is.
  merged.isStatic = merged.isStatic || d.isStatic;
  // A given part replaces the template's part as a whole; its fields are not merged one by one.
  if (d.sprite) merged.sprite = d.sprite;
  if (d.text) merged.text = d.text;
  if (d.mesh) merged.mesh = d.mesh;
  if (d.collider) merged.collider = d.collider;
  if (d.canvas) merged.canvas = d.canvas;
  if (d.button) merged.button = d.button;
  if (d.outline) merged.outline = d.outline;
  merged.sounds.insert(merged.sounds.end(), d.sounds.begin(), d.sounds.end());
  merged.behaviours.insert(merged.behaviours.end(), d.behaviours.begin(), d.behaviours.end());
  for (const ObjectDescription& child : d.children) {
    ObjectDescription* same = nullptr;
    // Only a named child without a template of its own can override. If the template has a child
    // "Label" with a position and a text, an entry child "Label" that gives just a text replaces
    // the text and keeps the position.
    if (child.templateName.empty() && !child.name.empty()) {
      for (ObjectDescription& own : merged.children) {
        // The first match wins. Children appended in earlier rounds are searched too, so two new
        // entry children of the same name are merged into one.
        if (own.name == child.name && own.templateName.empty()) {
          same = &own;
          break;
        }
      }
    }
    // The recursion applies the same rules to grandchildren.
    if (same != nullptr)
      ApplyOverrides(*same, child);
    else
      merged.children.push_back(child);
  }
}

}  // namespace

// Expands templates by calling itself until the entry names none, then makes the object, its parts
// and its children. Behaviours are only collected in created, an object's own before its
// children's; the caller must awaken them once the tree is complete. Returns null when a template
// cannot be loaded or is nested too deep.
SceneObject* Engine::Build(const ObjectDescription& d, SceneObject* parent, int depth,
                           std::vector<Behaviour*>& created) {
  if (!d.templateName.empty()) {
    auto tmpl = resources_.LoadTemplate(d.templateName);
    if (!tmpl || depth > kMaxTemplateDepth) return nullptr;
    if (OnlyNamesTemplate(d)) return Build(*tmpl, parent, depth + 1, created);
    // The merge works on a copy so that the loaded template stays unchanged. The copy has the
    // template's own templateName, not the entry's, so the next call expands a template that is
    // itself based on another.
    ObjectDescription merged = *tmpl;
    ApplyOverrides(merged, d);
    return Build(merged, parent, depth + 1, created);
  }

  objects_.push_back(std::make_unique<SceneObject>(*this, d.name, nextSceneOrder_++));
  // This pointer survives the recursion below: objects_ may grow and move its storage, but it
  // holds owning pointers, not the objects.
  SceneObject* o = objects_.back().get();
  if (d.tag) o->SetTag(*d.tag);
  if (d.active) o->SetActive(*d.active);
  if (d.position) o->SetLocalPosition(*d.position);
  if (d.scale) o->SetLocalScale(*d.scale);
  o->MarkStatic(d.isStatic);
  if (parent) o->SetParent(parent, false);

  if (d.sprite) {
    SpriteRenderer& s = o->AddSprite();
    if (!d.sprite->path.empty()) s.SetSprite(resources_.LoadSprite(d.sprite->path));
    s.SetColor(d.sprite->color);
    s.SetOrder(d.sprite->order);
    s.SetVisible(d.sprite->visible);
  }
  if (d.text) {
    TextRenderer& t = o->AddText();
    t.SetText(d.text->text);
    t.SetFont(d.text->font);
    t.SetSize(d.text->size);
    t.SetColor(d.text->color);
    t.SetOrder(d.text->order);
    t.SetVisible(d.text->visible);
    t.SetAlignment(d.text->alignment);
  }
  if (d.mesh) {
    MeshRenderer& m = o->AddMesh();
    if (!d.mesh->texture.empty()) m.SetTexture(resources_.LoadTexture(d.mesh->texture));
    m.SetColor(d.mesh->color);
    m.SetSize(d.mesh->size);
    m.SetPivot(d.mesh->pivot);
    m.SetUv(d.mesh->uv);
    m.SetOrder(d.mesh->order);
    m.SetVisible(d.mesh->visible);
  }
  if (d.collider) {
    BoxCollider& c = o->AddCollider();
    c.SetSize(d.collider->size);
    c.SetOffset(d.collider->offset);
    c.SetEnabled(d.collider->enabled);
    if (d.collider->order) c.SetOrder(*d.collider->order);
  }
  if (d.canvas) o->AddCanvas().SetReferenceHeight(d.canvas->referenceHeight);
  if (d.button) {
    UiButton& b = o->AddButton();
    b.SetSize(d.button->size);
    b.SetColor(d.button->color);
    b.SetOutlineColor(d.button->outlineColor);
    b.SetOutlineWidth(d.button->outlineWidth);
    b.SetOrder(d.button->order);
    b.SetInteractable(d.button->interactable);
  }
  if (d.outline) {
    OutlineEffect& e = o->AddOutline();
    e.SetColor(d.outline->color);
    e.SetDistance(d.outline->distance);
    e.SetEnabled(d.outline->enabled);
  }
  for (const auto& sd : d.sounds) {
    SoundSource& s = o->AddSoundSource();
    if (!sd.clip.empty()) s.SetClip(resources_.LoadSound(sd.clip));
    s.SetVolume(sd.volume);
  }
  for (const auto& bd : d.behaviours) {
    std::unique_ptr<Behaviour> b = registry_.Create(bd.type);
    // Validate has checked that the name is registered, yet a factory can still return null. The
    // object is then kept without this behaviour.
    if (!b) {
      log_->Write("object \"" + o->Path() + "\": behaviour \"" + bd.type + "\" was not created");
      continue;
    }
    // Set before the behaviour is attached, so its fields are in place by the time Awake reads
    // them.
    b->fields_ = BehaviourFields(bd.fields);
    created.push_back(&o->AddBehaviour(std::move(b), bd.type));
  }
  for (const auto& child : d.children) Build(child, o, depth, created);
  return o;
}

// ---------------------------------------------------------------- objects

SceneObject& Engine::CreateObject(std::string_view name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::string(name), nextSceneOrder_++));
  SceneObject& o = *objects_.back();
  // A destroyed parent is ignored and the object becomes a root; otherwise it would hang below
  // something about to be freed.
  if (parent && !parent->IsDestroyed()) o.SetParent(parent, false);
  return o;
}

// Skips validation for a template that has passed before, since boards instantiate the same one
// many times. The shortcut holds only while LoadTemplate returns the template remembered in
// validTemplates_; a different one is validated again.
SceneObject* Engine::Instantiate(std::string_view templateName, SceneObject* parent) {
  ObjectDescription d;
  d.templateName.assign(templateName);
  if (const auto known = validTemplates_.find(templateName); known != validTemplates_.end()) {
    if (resources_.LoadTemplate(templateName) == known->second) return BuildInstance(d, parent);
  }
  SceneObject* root = Instantiate(d, parent, "instantiate \"" + std::string(templateName) + "\"");
  // Only success is remembered, so a template that fails is checked and logged again at each
  // attempt.
  if (root != nullptr) {
    validTemplates_.insert_or_assign(std::string(templateName),
                                     resources_.LoadTemplate(templateName));
  }
  return root;
}

SceneObject* Engine::Instantiate(const ObjectDescription& description, SceneObject* parent,
                                 std::string_view label, std::string* error) {
  std::string why;
  // The message reaches the log whether or not the caller passed error.
  if (!Validate(description, label, "", 0, &why)) {
    log_->Write(why);
    if (error) *error = why;
    return nullptr;
  }
  return BuildInstance(description, parent);
}

// Expects a description that has passed Validate. The returned root may already be marked as
// destroyed if one of the Awake calls destroyed it; it stays allocated until the removal step.
SceneObject* Engine::BuildInstance(const ObjectDescription& description, SceneObject* parent) {
  if (parent && parent->IsDestroyed()) parent = nullptr;
  std::vector<Behaviour*> created;
  ++building_;
  SceneObject* root = Build(description, parent, 0, created);
  --building_;
  // Start follows before the first Update (or with the scene start when it is still building).
  for (Behaviour* b : created) AwakeBehaviour(*b);
  return root;
}

// Splits at the first slash: for "Board/Tile/Label" it takes objects named Board at any level of
// the scene and asks each for "Tile/Label", going on to the next Board when the path fails.
// Inactive objects are found too, destroyed ones are not.
SceneObject* Engine::Find(std::string_view nameOrPath) const {
  std::size_t slash = nameOrPath.find('/');
  std::string_view first = nameOrPath.substr(0, slash);
  std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
  for (const auto& o : objects_) {
    if (o->destroyed_ || o->name_ != first) continue;
    if (rest.empty()) return o.get();
    if (SceneObject* found = o->FindChild(rest)) return found;
  }
  return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->tag_ == tag) found.push_back(o.get());
  }
  return found;
}

// Marks the object and everything below it; RemoveDestroyed frees them later, so pointers held by
// the loops of the current frame stay valid. Null, an object already destroyed and one of another
// engine are ignored.
void Engine::Destroy(SceneObject* object) {
  if (!object || object->destroyed_ || &object->Engine() != this) return;
  // Only the top object is unlinked, because its parent lives on and must not keep a pointer to
  // it. Links inside the subtree can stay, as all of it goes together.
  if (object->parent_) {
    auto& siblings = object->parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    object->parent_ = nullptr;
  }
  std::vector<SceneObject*> stack;
  stack.push_back(object);
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    // A later release must not look up a button that has been freed.
    if (o == pressedButton_) pressedButton_ = nullptr;
    for (SceneObject* c : o->children_) stack.push_back(c);
    StopSequences(*o, 0, true);
  }
  anyDestroyed_ = true;
}

void Engine::RemoveDestroyed() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  // Sequences of destroyed objects were stopped; drop them before their owners go.
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [](const std::unique_ptr<Sequence>& s) { return s->Finished(); }),
                   sequences_.end());
  // remove_if keeps the remaining objects in order, which OverlapPoint relies on to settle equal
  // orders.
  objects_.erase(
      std::remove_if(objects_.begin(), objects_.end(),
                     [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; }),
      objects_.end());
}

// ---------------------------------------------------------------- behaviours, sequences

void Engine::AwakeBehaviour(Behaviour& behaviour) {
  // The flag is set before the call, so an Awake that leads back here does not run a second time.
  if (behaviour.awoken_) return;
  behaviour.awoken_ = true;
  behaviour.Awake();
}

// Returns a usable sequence in every case: for a destroyed owner it is already stopped. The
// reference is good only until the finished sequence is erased.
Sequence& Engine::StartSequence(SceneObject& owner) {
  sequences_.push_back(std::make_unique<Sequence>(owner, nextSequenceId_++));
  Sequence& s = *sequences_.back();
  if (owner.destroyed_) s.Stop();
  return s;
}

// Stops without erasing, because a step may call this while AdvanceSequences is walking the
// vector. The id is ignored when all is true.
void Engine::StopSequences(const SceneObject& owner, Sequence::Id id, bool all) {
  for (auto& s : sequences_) {
    if (&s->Owner() == &owner && (all || s->GetId() == id)) s->Stop();
  }
}

void Engine::AdvanceSequences() {
  // Sequences started by a step are advanced in this pass too (the vector may grow).
  for (std::size_t i = 0; i < sequences_.size(); ++i) {
    Sequence* s = sequences_[i].get();
    if (s->Finished()) continue;  // its owner may be gone already
    if (s->Owner().destroyed_) s->Stop();
    s->Advance(input_.deltaTime);
  }
  sequences_.erase(std::remove_if(sequences_.begin(), sequences_.end(),
                                  [](const std::unique_ptr<Sequence>& s) { return s->Finished(); }),
                   sequences_.end());
}

// ---------------------------------------------------------------- frame

void Engine::RunFrame(const InputSnapshot& input) {
  ReleaseRetired();
  inFrame_ = true;
  // Works on a copy, since the routing below clears pointer flags that the overlay has taken
  // before behaviours can read them.
  input_ = input;
  if (!(input_.deltaTime >= 0.0f)) input_.deltaTime = 0.0f;  // also catches NaN
  ++frameCount_;
  time_ += static_cast<double>(input_.deltaTime);

  // Comes before any Start or Update, so game behaviours do not see a press that belongs to the
  // overlay.
  RouteOverlayPointer(input_);

  // Start: behaviours created since the last frame (live sizes: Start may create more).
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject* o = objects_[i].get();
    for (std::size_t j = 0; j < o->behaviours_.size(); ++j) {
      Behaviour* b = o->behaviours_[j].get();
      if (!o->destroyed_ && b->awoken_ && !b->started_) {
        b->started_ = true;
        b->Start();
      }
    }
  }

  // Objects made during the pass wait for the next frame.
  // Most objects of a board (lines, labels, art) have no behaviour: skip them before the walk
  // up their parents.
  const std::size_t count = objects_.size();
  // Destroy only marks and a scene change is queued, so objects_ does not shrink during this loop
  // and count stays a valid bound.
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject* o = objects_[i].get();
    if (o->behaviours_.empty() || o->destroyed_ || !o->ActiveInHierarchy()) continue;
    for (std::size_t j = 0; j < o->behaviours_.size(); ++j) {
      Behaviour* b = o->behaviours_[j].get();
      if (b->enabled_ && b->started_) b->Update();
      // Stops once a behaviour has destroyed or switched off its own object. Switching off a
      // parent takes effect from the next object on, where the hierarchy is checked again.
      if (o->destroyed_ || !o->active_) break;
    }
  }

  // Placed between the two passes so that LateUpdate sees what the sequences changed in this
  // frame.
  AdvanceSequences();

  // Counted again, so objects made during Update are in range, but the started_ test skips
  // behaviours whose Start has not run yet.
  const std::size_t lateCount = objects_.size();
  for (std::size_t i = 0; i < lateCount; ++i) {
    SceneObject* o = objects_[i].get();
    if (o->behaviours_.empty() || o->destroyed_ || !o->ActiveInHierarchy()) continue;
    for (std::size_t j = 0; j < o->behaviours_.size(); ++j) {
      Behaviour* b = o->behaviours_[j].get();
      if (b->enabled_ && b->started_) b->LateUpdate();
      if (o->destroyed_ || !o->active_) break;
    }
  }

  // Waits until the passes are over, since they hold plain pointers to objects.
  RemoveDestroyed();
  if (renderListEachFrame_) BuildRenderList();
  // Must be cleared before the pending load; otherwise StartScene would queue the request again
  // and the scene would not change.
  inFrame_ = false;

  if (!pendingScene_.empty()) {
    // Moved to a local because StartScene clears pendingScene_ while still using the name it was
    // given. A request made by the new scene's Awake or Start then waits for the next frame.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    StartScene(name);
  }
}

// Gives gestures that begin on the overlay to its buttons and hides them from behaviours by
// clearing the pointer flags. overlayOwnsPointer_ and pressedButton_ carry the gesture from frame
// to frame, and a click needs the release to land on the button that was pressed.
void Engine::RouteOverlayPointer(InputSnapshot& in) {
  Vec2 world = camera_.ScreenToWorld({in.pointerPosition.x, in.pointerPosition.y, 0.0f}).XY();
  if (in.pointerDown) {
    SceneObject* button = nullptr;
    bool onOverlay = false;
    int bestOrder = 0;
    for (const auto& owned : objects_) {
      SceneObject* o = owned.get();
      if (o->destroyed_ || !o->ActiveInHierarchy() || !UnderCanvas(*o)) continue;
      if (UiButton* b = o->GetButton()) {
        if (ButtonBounds(*o, *b).Contains2D(world)) {
          // A button that is not interactable still takes the press, so nothing behind it reacts.
          onOverlay = true;
          // With equal orders the later object wins, which is also the one drawn in front.
          if (b->Interactable() && (!button || b->Order() >= bestOrder)) {
            button = o;
            bestOrder = b->Order();
          }
        }
      }
      if (SpriteRenderer* s = o->GetSprite()) {
        // A visible overlay sprite, such as a panel, blocks the press without being clickable.
        if (s->Visible() && s->GetSprite() && s->WorldBounds().Contains2D(world)) onOverlay = true;
      }
    }
    if (onOverlay) {
      overlayOwnsPointer_ = true;
      pressedButton_ = button;
    }
  }
  // A gesture that began outside the overlay passes through untouched, even if it later moves over
  // a button.
  if (!overlayOwnsPointer_) return;

  SceneObject* clicked = nullptr;
  // Follows the press handling, so a press and release within one frame still count as a click.
  if (in.pointerUp && pressedButton_ && !pressedButton_->destroyed_ &&
      pressedButton_->ActiveInHierarchy()) {
    UiButton* b = pressedButton_->GetButton();
    // Asked again because the button may have moved or been disabled since the press.
    if (b && b->Interactable() && ButtonBounds(*pressedButton_, *b).Contains2D(world)) {
      clicked = pressedButton_;
    }
  }
  // Read before the flags are cleared below. A pointer no longer held ends the gesture even when
  // no release was reported.
  bool gestureOver = in.pointerUp || !in.pointerHeld;
  in.pointerDown = false;
  in.pointerHeld = false;
  in.pointerUp = false;
  if (gestureOver) {
    overlayOwnsPointer_ = false;
    pressedButton_ = nullptr;
  }
  // Called last, so whatever the click sets off finds the gesture already closed.
  if (clicked) clicked->GetButton()->Click();
}

// Collects the colliders under a point, highest order first, by insertion into a buffer of fixed
// size, and returns how many it holds. Orders 2, 5, 5 in scene order end as the second 5, the
// first 5, then 2.
int Engine::OverlapPoint(Vec2 world, HitBuffer& buffer) const {
  int orders[kHitBufferSize] = {};
  int count = 0;
  for (const auto& owned : objects_) {
    SceneObject* o = owned.get();
    BoxCollider* c = o->GetCollider();
    if (!c || !c->Enabled() || o->destroyed_ || !o->ActiveInHierarchy() ||
        !c->ContainsPoint(world)) {
      continue;
    }
    int order = c->EffectiveOrder();
    // Objects come in scene order, so an equal order later in the scene goes in front.
    int at = 0;
    while (at < count && orders[at] > order) ++at;
    // The buffer is full and this hit lies behind everything in it.
    if (at >= kHitBufferSize) continue;
    // The slot the shift fills: the next empty one or, in a full buffer, the last, whose hit drops
    // out.
    int last = std::min(count, kHitBufferSize - 1);
    for (int k = last; k > at; --k) {
      buffer[static_cast<std::size_t>(k)] = buffer[static_cast<std::size_t>(k - 1)];
      orders[k] = orders[k - 1];
    }
    buffer[static_cast<std::size_t>(at)] = {o, c, o->Tag()};
    orders[at] = order;
    count = std::min(count + 1, kHitBufferSize);
  }
  // Empties the unused slots so that no pointers from an earlier query remain.
  for (int k = count; k < kHitBufferSize; ++k) buffer[static_cast<std::size_t>(k)] = {};
  return count;
}

// Rebuilds the list from the active objects. Quads and texts are stored in the order visited, and
// commands refer to them by index, so only the small commands need sorting. Quads hold plain
// picture pointers, which is why the pictures' owners must outlive the list.
void Engine::BuildRenderList() {
  RenderList& list = renderList_;
  list.Clear();
  list.camera = camera_;
  list.clearColor = camera_.ClearColor();
  auto command = [&](RenderCommand::Kind kind, std::size_t index, int order, std::uint64_t seq,
                     int sub, bool overlay) {
    // Multiplying by 8 leaves room for the layer within each object's number: the sprite (layer 4)
    // of object 5 gets 44, and object 6 starts at 48. Layers must stay below 8.
    list.commands.push_back({kind, static_cast<std::uint32_t>(index), order,
                             seq * 8 + static_cast<std::uint64_t>(sub), overlay});
  };
  // Within one object: button outline, button, mesh, sprite outline, sprite, text outline, text.
  enum Layer { kButtonOutline, kButton, kMesh, kSpriteOutline, kSprite, kTextOutline, kText };
  static constexpr float kOutlineSigns[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  auto pushQuad = [&](const RenderQuad& q, std::uint64_t seq, int layer) {
    list.quads.push_back(q);
    command(RenderCommand::Kind::Quad, list.quads.size() - 1, q.order, seq, layer, q.overlay);
  };
  // The four shifted copies of an outline effect under a quad.
  auto pushQuadOutline = [&](const RenderQuad& q, const OutlineEffect& e, Vec2 shift,
                             std::uint64_t seq, int layer) {
    RenderQuad copy = q;
    copy.tint = e.Color();
    // The outline fades with what it surrounds: alpha 0.8 under a quad of alpha 0.5 gives 0.4.
    copy.tint.a *= q.tint.a;
    for (const auto& sign : kOutlineSigns) {
      for (int k = 0; k < 4; ++k) {
        copy.corners[k] = {q.corners[k].x + sign[0] * shift.x, q.corners[k].y + sign[1] * shift.y};
      }
      pushQuad(copy, seq, layer);
    }
  };
  auto boxQuad = [](Vec3 mn, Vec3 mx, RenderQuad& q) {
    q.corners[0] = {mn.x, mn.y};
    q.corners[1] = {mx.x, mn.y};
    q.corners[2] = {mx.x, mx.y};
    q.corners[3] = {mn.x, mx.y};
  };
  for (const auto& owned : objects_) {
    const SceneObject& o = *owned;
    if (o.destroyed_ || !o.ActiveInHierarchy()) continue;
    const bool overlay = UnderCanvas(o);
    const std::uint64_t seq = o.sceneOrder_;
    const OutlineEffect* outline = o.GetOutline();
    // A disabled outline is treated as absent, so the code below needs just one test.
    if (outline && !outline->Enabled()) outline = nullptr;
    Vec2 shift;
    if (outline) {
      Vec3 ws = o.WorldScale();
      shift = {std::fabs(outline->Distance().x * ws.x), std::fabs(outline->Distance().y * ws.y)};
    }
    if (const UiButton* b = o.GetButton()) {
      Bounds bounds = ButtonBounds(o, *b);
      Vec3 mn = bounds.Min();
      Vec3 mx = bounds.Max();
      if (b->OutlineWidth() > 0.0f) {
        // Uses the vertical scale for all four sides, so the border stays equally thick when the
        // object is stretched in one direction.
        float w = b->OutlineWidth() * std::fabs(o.WorldScale().y);
        RenderQuad q;
        boxQuad({mn.x - w, mn.y - w, 0}, {mx.x + w, mx.y + w, 0}, q);
        q.tint = b->OutlineColor();
        q.order = b->Order();
        q.overlay = overlay;
        pushQuad(q, seq, kButtonOutline);
      }
      RenderQuad q;
      boxQuad(mn, mx, q);
      q.tint = b->Color();
      q.order = b->Order();
      q.overlay = overlay;
      if (outline) pushQuadOutline(q, *outline, shift, seq, kButtonOutline);
      pushQuad(q, seq, kButton);
    }
    if (const MeshRenderer* m = o.GetMesh(); m && m->Visible()) {
      RenderQuad q;
      // A mesh without a texture is still drawn, with a null picture, whereas a sprite renderer
      // without a sprite adds nothing.
      q.picture = m->Texture().get();
      q.uv = m->Uv();
      m->WorldCorners(q.corners);
      q.tint = m->Color();
      q.order = m->Order();
      q.filter = q.picture ? q.picture->Filter() : FilterMode::Nearest;
      q.isStatic = o.IsStatic();
      q.overlay = overlay;
      pushQuad(q, seq, kMesh);
    }
    if (const SpriteRenderer* s = o.GetSprite(); s && s->Visible() && s->GetSprite()) {
      const Sprite& sprite = *s->GetSprite();
      RenderQuad q;
      q.picture = sprite.picture.get();
      q.uv = sprite.UvRect();
      s->WorldCorners(q.corners);
      q.tint = s->Color();
      q.order = s->Order();
      q.filter = q.picture ? q.picture->Filter() : FilterMode::Nearest;
      q.isStatic = o.IsStatic();
      q.overlay = overlay;
      if (outline) pushQuadOutline(q, *outline, shift, seq, kSpriteOutline);
      pushQuad(q, seq, kSprite);
    }
    if (const TextRenderer* t = o.GetText(); t && t->Visible() && !t->Text().empty()) {
      RenderText r;
      r.font = t->Font();
      r.text = t->Text();
      r.size = t->Size();
      Vec3 ws = o.WorldScale();
      r.scale = {ws.x, ws.y};
      r.color = t->Color();
      r.alignment = t->Alignment();
      r.anchor = o.Position().XY();
      r.order = t->Order();
      r.overlay = overlay;
      if (outline) {
        RenderText copy = r;
        copy.color = outline->Color();
        copy.color.a *= r.color.a;
        for (const auto& sign : kOutlineSigns) {
          copy.anchor = {r.anchor.x + sign[0] * shift.x, r.anchor.y + sign[1] * shift.y};
          list.texts.push_back(copy);
          command(RenderCommand::Kind::Text, list.texts.size() - 1, r.order, seq, kTextOutline,
                  overlay);
        }
      }
      list.texts.push_back(r);
      command(RenderCommand::Kind::Text, list.texts.size() - 1, r.order, seq, kText, overlay);
    }
  }
  std::sort(list.commands.begin(), list.commands.end(),
            [](const RenderCommand& a, const RenderCommand& b) {
              // The overlay goes after everything else, whatever its order values. Below that,
              // order decides, then the combined object and layer number.
              if (a.overlay != b.overlay) return !a.overlay;
              if (a.order != b.order) return a.order < b.order;
              return a.sceneOrder < b.sceneOrder;
            });
}

// Reaches every awoken behaviour, including disabled ones, those not started and those on inactive
// objects. Indices are used because a handler may create objects.
void Engine::NotifyQuitOrSuspend() {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    SceneObject* o = objects_[i].get();
    if (o->destroyed_) continue;
    for (std::size_t j = 0; j < o->behaviours_.size(); ++j) {
      Behaviour* b = o->behaviours_[j].get();
      if (b->awoken_) b->OnQuitOrSuspend();
    }
  }
}

}  // namespace platform
