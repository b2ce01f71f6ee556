#include "platform/web/web_input.h"

#include <algorithm>

namespace platform::web {

void WebInput::SetScale(float devicePixelRatio, float canvasPixelHeight) {
  ratio_ = devicePixelRatio > 0.0f ? devicePixelRatio : 1.0f;
  height_ = std::max(canvasPixelHeight, 1.0f);
}

Vec2 WebInput::ToScreen(float x, float y) const {
  return {x * ratio_, height_ - y * ratio_};
}

void WebInput::Queue(EdgeKind kind, Vec2 position) {
  if (kind == EdgeKind::Move && queued_ > 0 && queue_[queued_ - 1].kind == EdgeKind::Move) {
    queue_[queued_ - 1].position = position;  // only the latest position of a move counts
  } else if (queued_ < kQueueCapacity) {
    queue_[queued_++] = {kind, position};
  } else {
    queue_[queued_ - 1] = {kind, position};
  }
}

bool WebInput::RemoveTouch(int id) {
  for (std::size_t i = 0; i < touchCount_; ++i) {
    if (touches_[i] == id) {
      touches_[i] = touches_[--touchCount_];
      return true;
    }
  }
  return false;
}

void WebInput::TouchStart(int id, float x, float y) {
  if (touchCount_ < kMaxTouches) touches_[touchCount_++] = id;
  // Only a finger on an otherwise empty screen starts a stroke.
  if (!hasPrimary_ && touchCount_ == 1 && !mouseHeld_) {
    hasPrimary_ = true;
    primary_ = id;
    Queue(EdgeKind::Down, ToScreen(x, y));
  }
}

void WebInput::TouchMove(int id, float x, float y) {
  if (hasPrimary_ && id == primary_) Queue(EdgeKind::Move, ToScreen(x, y));
}

void WebInput::TouchEnd(int id, float x, float y) {
  if (RemoveTouch(id)) ++liftedThisFrame_;
  if (hasPrimary_ && id == primary_) {
    hasPrimary_ = false;
    Queue(EdgeKind::Move, ToScreen(x, y));
    Queue(EdgeKind::Up, ToScreen(x, y));
  }
}

void WebInput::MouseDown(float x, float y) {
  if (hasPrimary_ || touchCount_ > 0 || mouseHeld_) return;
  mouseHeld_ = true;
  Queue(EdgeKind::Down, ToScreen(x, y));
}

void WebInput::MouseMove(float x, float y) {
  if (mouseHeld_) Queue(EdgeKind::Move, ToScreen(x, y));
}

void WebInput::MouseUp(float x, float y) {
  if (!mouseHeld_) return;
  mouseHeld_ = false;
  Queue(EdgeKind::Move, ToScreen(x, y));
  Queue(EdgeKind::Up, ToScreen(x, y));
}

void WebInput::KeyDown(Key key) {
  const auto k = static_cast<std::size_t>(key);
  if (!keyHeld_[k]) keyDown_[k] = true;
  keyHeld_[k] = true;
  releaseAfterFrame_[k] = false;
}

void WebInput::KeyUp(Key key) {
  const auto k = static_cast<std::size_t>(key);
  // A key that went down and up within one frame is still seen held in that frame.
  if (keyDown_[k]) {
    releaseAfterFrame_[k] = true;
  } else {
    keyHeld_[k] = false;
  }
}

void WebInput::ReleaseAll() {
  for (std::size_t k = 0; k < kKeyCount; ++k) KeyUp(static_cast<Key>(k));
  if (hasPrimary_ || mouseHeld_) Queue(EdgeKind::Up, position_);
  hasPrimary_ = false;
  mouseHeld_ = false;
  touchCount_ = 0;
}

InputSnapshot WebInput::NextFrame(float deltaTime) {
  InputSnapshot s;
  s.deltaTime = deltaTime;
  // Apply queued edges up to (and including) the first press or release; the rest wait.
  std::size_t used = 0;
  bool down = false;
  bool up = false;
  while (used < queued_) {
    const Edge& e = queue_[used];
    if (e.kind == EdgeKind::Down) {
      if (held_ || up) break;  // the next press waits for a frame of its own
      down = true;
      held_ = true;
      position_ = e.position;
    } else if (e.kind == EdgeKind::Up) {
      if (down) break;  // released in the frame after it went down
      if (held_) up = true;
      held_ = false;
      position_ = e.position;
      ++used;
      break;
    } else {
      position_ = e.position;
    }
    ++used;
  }
  std::copy(queue_.begin() + static_cast<std::ptrdiff_t>(used),
            queue_.begin() + static_cast<std::ptrdiff_t>(queued_), queue_.begin());
  queued_ -= used;

  s.pointerDown = down;
  s.pointerHeld = held_;
  s.pointerUp = up;
  s.pointerPosition = position_;
  s.touchCount = static_cast<int>(touchCount_) + liftedThisFrame_;
  liftedThisFrame_ = 0;
  s.keysDown = keyDown_;
  s.keysHeld = keyHeld_;
  for (std::size_t k = 0; k < kKeyCount; ++k) {
    keyDown_[k] = false;
    if (releaseAfterFrame_[k]) {
      keyHeld_[k] = false;
      releaseAfterFrame_[k] = false;
    }
  }
  return s;
}

}  // namespace platform::web
