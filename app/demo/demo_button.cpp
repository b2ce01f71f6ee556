/*
 * Polls the pointer each frame until the button is pressed, then recolours the sprite, plays the
 * sound and queues the scene change on the object's own sequence.
 */
#include "app/demo/demo_button.h"

#include "platform/engine.h"

namespace app::demo {

void DemoButton::Awake() {
  scene_ = Fields().String("scene", "Demo2");
  pressedColor_ = Fields().Color("pressedColor", {0.8f, 0.8f, 0.8f, 1.0f});
}

void DemoButton::Update() {
  platform::Engine& engine = Engine();
  const platform::InputSnapshot& input = engine.Input();
  if (pressed_ || !input.pointerDown) return;
  const platform::Vec3 world =
      engine.MainCamera().ScreenToWorld({input.pointerPosition.x, input.pointerPosition.y, 0.0f});
  platform::HitBuffer hits;
  // Only the topmost collider under the pointer takes the tap.
  if (engine.OverlapPoint(world.XY(), hits) > 0 && hits[0].object == &Object()) Submit();
}

void DemoButton::Submit() {
  // Submit can be called directly, so it needs its own guard: a second press would queue a second
  // load.
  if (pressed_) return;
  pressed_ = true;
  if (platform::SpriteRenderer* sprite = Object().GetSprite()) sprite->SetColor(pressedColor_);
  float wait = 0.0f;
  if (platform::SoundSource* click = Object().GetSoundSource()) {
    click->Play();
    wait = click->ClipLength();
  }
  // The sequence can outlast this call, so it captures a copy of the name. Without a sound source
  // the wait is 0.
  std::string scene = scene_;
  platform::Engine& engine = Engine();
  Object().StartSequence().Wait(wait).Then([&engine, scene] { engine.LoadScene(scene); });
}

}  // namespace app::demo
