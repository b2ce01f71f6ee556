/*
 * Paints a layered landscape and keeps it filling the camera's view. Awake finds the layers and
 * their parts and gives each part its drawing order; Start applies the theme if the scene asks for
 * it, and LateUpdate moves and scales the whole object with the camera. All later painting goes
 * through the pointers kept in parts_, where a null means the scene lacks that part and it is
 * skipped.
 */
#include "shell/background/background_view.h"

#include <array>
#include <cstdio>

#include "model/application_model.h"
#include "model/colors.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/parts.h"
#include "platform/scene_object.h"

namespace shell {

namespace {

platform::SceneObject* ChildOf(platform::SceneObject* parent, std::string_view name) {
  return parent != nullptr ? parent->FindChild(name) : nullptr;
}

// Finds the part and sets its drawing order in one go. A missing layer, child or mesh gives null.
platform::MeshRenderer* MeshOf(platform::SceneObject* layer, std::string_view name, int order) {
  platform::SceneObject* part = ChildOf(layer, name);
  platform::MeshRenderer* mesh = part != nullptr ? part->GetMesh() : nullptr;
  if (mesh != nullptr) mesh->SetOrder(order);
  return mesh;
}

platform::SpriteRenderer* SpriteOf(platform::SceneObject* object, int order) {
  platform::SpriteRenderer* sprite = object != nullptr ? object->GetSprite() : nullptr;
  if (sprite != nullptr) sprite->SetOrder(order);
  return sprite;
}

void Tint(platform::MeshRenderer* mesh, const platform::Color& color) {
  if (mesh != nullptr) mesh->SetColor(platform::MeshRenderer::kColorProperty, color);
}

void Tint(platform::SpriteRenderer* sprite, const platform::Color& color) {
  if (sprite != nullptr) sprite->SetColor(color);
}

}  // namespace

void BackgroundView::Awake() {
  platform::SceneObject& self = Object();
  Layer1 = self.FindChild("Layer1");
  Layer2 = self.FindChild("Layer2");
  Layer3 = self.FindChild("Layer3");
  Layer4 = self.FindChild("Layer4");
  Background = self.FindChild("Background");

  // The part names repeat from layer to layer, so each lookup starts at its own layer. Fillers are
  // sprites except in Layer2, where the filler is a mesh.
  parts_.frontProps = MeshOf(Layer1, "Props", kFrontProps);
  parts_.frontHills = MeshOf(Layer1, "Hills", kFrontHills);
  parts_.frontFiller = SpriteOf(ChildOf(Layer1, "Filler"), kFrontFiller);
  parts_.backProps = MeshOf(Layer2, "Props", kBackProps);
  parts_.backHills = MeshOf(Layer2, "Hills", kBackHills);
  parts_.backFiller = MeshOf(Layer2, "Filler", kBackFiller);
  parts_.nearClouds = MeshOf(Layer3, "Clouds", kNearClouds);
  parts_.nearFiller = SpriteOf(ChildOf(Layer3, "Filler"), kNearFiller);
  parts_.farClouds = MeshOf(Layer4, "Clouds", kFarClouds);
  parts_.farFiller = SpriteOf(ChildOf(Layer4, "Filler"), kFarFiller);
  parts_.background = SpriteOf(Background, kBackground);

  const float height = Fields().Float("ViewHeight", 10.0f);
  // A negative height becomes 0, which FollowCamera takes as switched off; this also keeps it from
  // dividing by zero.
  viewHeight_ = height > 0.0f ? height : 0.0f;
}

void BackgroundView::Start() {
  if (Fields().Bool("SetOnStart")) Set();
  // Places the landscape at once, so it does not have to wait for the first LateUpdate.
  FollowCamera();
}

void BackgroundView::LateUpdate() {
  FollowCamera();
}

void BackgroundView::FollowCamera() {
  if (viewHeight_ <= 0.0f) return;
  platform::Camera& camera = Engine().MainCamera();
  // The orthographic size is half the visible height, hence the doubling: size 6 with a ViewHeight
  // of 10 gives 6 * 2 / 10 = 1.2.
  const float scale = camera.OrthographicSize() * 2.0f / viewHeight_;
  const platform::Vec3 at = camera.Position();
  platform::SceneObject& self = Object();
  // Only x and y follow the camera; the object keeps its own depth.
  self.SetPosition({at.x, at.y, self.Position().z});
  self.SetLocalScale({scale, scale, 1.0f});
}

void BackgroundView::Set() {
  SetScene();
}

void BackgroundView::SetScene() {
  SetBackgroundColor(model::ApplicationModel::BackgroundColor);
  Color = model::ApplicationModel::TileColor;
  platform::Random& random = Engine().Rng();
  // The upper bound is exclusive, so the picture numbers run from 1 to 6.
  SetTexture(parts_.frontProps, "Background/PropsFront", random.Range(1, 7));
  SetTexture(parts_.backProps, "Background/PropsBack", random.Range(1, 7));
  // The number is drawn before the null check, so a scene without back hills uses up as many
  // random numbers as one with them.
  if (random.Range(1, 4) == 1 && parts_.backHills != nullptr) {
    parts_.backHills->SetTexture(Engine().Resources().LoadTexture(kAlternativeHills));
  }
}

void BackgroundView::SetTexture(platform::MeshRenderer* mesh, std::string_view prefix, int number) {
  if (mesh == nullptr) return;
  std::array<char, 64> name{};
  // The prefix is a string_view and need not end in a zero, so its length is passed along.
  // "Background/PropsFront" with 3 gives "Background/PropsFront3"; a name over 63 characters would
  // be cut.
  std::snprintf(name.data(), name.size(), "%.*s%d", static_cast<int>(prefix.size()), prefix.data(),
                number);
  mesh->SetTexture(Engine().Resources().LoadTexture(name.data()));
}

void BackgroundView::SetBackgroundColor(const platform::Color& col) {
  // Each shade is a step from `col` itself, not from the shade before, so repeated calls do not
  // drift.
  const platform::Color same = model::WithBrightnessStep(col, 0.0f);
  const platform::Color brighter = model::WithBrightnessStep(col, 0.1f);
  const platform::Color darker = model::WithBrightnessStep(col, -0.1f);
  const platform::Color darkest = model::WithBrightnessStep(col, -0.2f);

  // A filler takes the same shade as the clouds or hills of its layer, so the two join without a
  // visible edge.
  Tint(parts_.background, same);
  Tint(parts_.farClouds, brighter);
  Tint(parts_.farFiller, brighter);
  Tint(parts_.nearClouds, same);
  Tint(parts_.nearFiller, same);
  Tint(parts_.backProps, darker);
  Tint(parts_.backHills, darker);
  Tint(parts_.backFiller, darker);
  Tint(parts_.frontProps, darkest);
  Tint(parts_.frontHills, darkest);
  Tint(parts_.frontFiller, darkest);
}

}  // namespace shell
