#include "platform/web/browser_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/engine.h"
#include "platform/frame_record.h"
#include "platform/frame_step.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_input.h"
#include "platform/web/webgl_renderer.h"

namespace platform::web {

namespace {

constexpr const char* kCanvas = "#canvas";

struct Browser : FrameOutput {
  Engine* engine = nullptr;
  std::unique_ptr<WebGlRenderer> renderer;
  WebInput input;
  WebAudio audio;
  // A frame like the last drawn one is not drawn: the canvas keeps its picture (the drawing
  // buffer is preserved) and the page costs next to nothing at rest.
  FrameRecord record;
  int width = 0;
  int height = 0;
  double lastFrame = 0.0;
  bool suspended = false;
  // How long the last frames' Frame() took, milliseconds, for the page's diagnostics.
  std::array<double, 1024> frameMillis{};
  std::uint64_t framesTimed = 0;

  void PlaySounds(const SoundQueue& sounds) override { audio.Play(sounds); }
  void Draw(const RenderList& frame, std::uint64_t sceneKey) override {
    renderer->Draw(frame, sceneKey, width, height);
  }
};

Browser* gBrowser = nullptr;

// clang-format off
EM_JS(void, nonogram_page_quit, (), {
  if (Module.nonogramQuit) Module.nonogramQuit();
});
// clang-format on

bool KeyOf(const char* code, const char* key, Key& out) {
  if (std::strcmp(key, "Escape") == 0 || std::strcmp(key, "GoBack") == 0 ||
      std::strcmp(key, "BrowserBack") == 0) {
    out = Key::Escape;
  } else if (std::strcmp(code, "ControlLeft") == 0) {
    out = Key::LeftCtrl;
  } else if (std::strcmp(code, "ControlRight") == 0) {
    out = Key::RightCtrl;
  } else if (std::strcmp(code, "KeyZ") == 0) {
    out = Key::Z;
  } else {
    return false;
  }
  return true;
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  Key key;
  if (!KeyOf(e->code, e->key, key)) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_KEYDOWN) {
    gBrowser->input.KeyDown(key);
  } else {
    gBrowser->input.KeyUp(key);
  }
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    const auto x = static_cast<float>(t.targetX);
    const auto y = static_cast<float>(t.targetY);
    const int id = static_cast<int>(t.identifier);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      gBrowser->input.TouchStart(id, x, y);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      gBrowser->input.TouchMove(id, x, y);
    } else {
      gBrowser->input.TouchEnd(id, x, y);
    }
  }
  // Handled here: no scrolling, zooming, long-press menu or made-up mouse events.
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  const auto x = static_cast<float>(e->targetX);
  const auto y = static_cast<float>(e->targetY);
  // The left button strokes, the right one crosses (the page keeps its menu away).
  const bool left = e->button == 0;
  const bool right = e->button == 2;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    if (left || right) gBrowser->input.MouseDown(x, y, right);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    gBrowser->input.MouseMove(x, y);
  } else if (left || right) {
    gBrowser->input.MouseUp(x, y, right);
  }
  return EM_TRUE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
  gBrowser->input.ReleaseAll();
  return EM_FALSE;
}

// The drawing buffer follows the canvas's CSS size at the device's pixel ratio.
void FitCanvas(Browser& b) {
  double cssWidth = 0.0;
  double cssHeight = 0.0;
  emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
  const double ratio = std::max(emscripten_get_device_pixel_ratio(), 0.25);
  const int w = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int h = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  if (w != b.width || h != b.height) {
    emscripten_set_canvas_element_size(kCanvas, w, h);
    b.width = w;
    b.height = h;
    b.record.Forget();  // resizing cleared the canvas
  }
  // Touch positions are CSS pixels of the canvas; the buffer may round differently.
  b.input.SetScale(cssWidth > 0.0 ? static_cast<float>(w / cssWidth) : 1.0f, static_cast<float>(h));
  Engine& engine = *b.engine;
  engine.MainCamera().SetScreenSize(w, h);
  engine.GetDevice().SetDeviceOrientation(h >= w ? ScreenOrientation::Portrait
                                                 : ScreenOrientation::LandscapeLeft);
}

void Frame(void*) {
  Browser& b = *gBrowser;
  if (b.suspended) return;
  const double now = emscripten_get_now();  // milliseconds
  const int fps = b.engine->GetDevice().TargetFrameRate();
  const double period = 1000.0 / (fps > 0 && fps <= 240 ? fps : 60);
  // Skip display frames that come well before the target period is up (30 on a 60 Hz screen).
  if (b.lastFrame > 0.0 && now - b.lastFrame < period - 4.0) return;
  const float dt = b.lastFrame > 0.0
                       ? static_cast<float>(std::clamp((now - b.lastFrame) / 1000.0, 0.001, 0.1))
                       : static_cast<float>(period / 1000.0);
  b.lastFrame = now;

  FitCanvas(b);
  Engine& engine = *b.engine;
  const double started = emscripten_get_now();
  const bool running = platform::Frame(engine, b.input.NextFrame(dt), b, &b.record);
  b.frameMillis[b.framesTimed++ % b.frameMillis.size()] = emscripten_get_now() - started;
  if (engine.FrameCount() % 600 == 0) b.audio.ReleaseUnused();

  if (!running) {
    engine.NotifyQuitOrSuspend();
    emscripten_cancel_main_loop();
    nonogram_page_quit();
  }
}

}  // namespace

bool RunInBrowser(Engine& engine, text::FontLibrary* fonts) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_FALSE;
  attrs.stencil = EM_FALSE;
  attrs.antialias = EM_FALSE;
  attrs.preserveDrawingBuffer = EM_TRUE;
  attrs.majorVersion = 2;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attrs);
  if (context <= 0) {
    attrs.majorVersion = 1;
    context = emscripten_webgl_create_context(kCanvas, &attrs);
  }
  if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
    return false;
  }
  static Browser browser;
  gBrowser = &browser;
  browser.engine = &engine;
  browser.renderer = std::make_unique<WebGlRenderer>(fonts);
  if (!browser.renderer->Ready()) return false;

  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnBlur);

  FitCanvas(browser);
  emscripten_set_main_loop_arg(Frame, nullptr, 0, EM_FALSE);
  return true;
}

}  // namespace platform::web

// Called by the page (page.js).
extern "C" {

// The browser's back gesture or button: the game's Escape.
EMSCRIPTEN_KEEPALIVE void nonogram_back() {
  if (platform::web::gBrowser == nullptr) return;
  platform::web::gBrowser->input.KeyDown(platform::Key::Escape);
  platform::web::gBrowser->input.KeyUp(platform::Key::Escape);
}

// The page was hidden or is being left: save what the scene keeps, stop frames until shown.
EMSCRIPTEN_KEEPALIVE void nonogram_suspend() {
  platform::web::Browser* b = platform::web::gBrowser;
  if (b == nullptr || b->suspended) return;
  b->suspended = true;
  b->input.ReleaseAll();
  b->engine->NotifyQuitOrSuspend();
}

// How long Frame() took `back` frames ago (0: the last one), in milliseconds; -1 when that
// frame is not kept.
EMSCRIPTEN_KEEPALIVE double nonogram_frame_millis(int back) {
  platform::web::Browser* b = platform::web::gBrowser;
  if (b == nullptr || back < 0 || static_cast<std::uint64_t>(back) >= b->framesTimed ||
      static_cast<std::size_t>(back) >= b->frameMillis.size()) {
    return -1.0;
  }
  return b->frameMillis[(b->framesTimed - 1 - static_cast<std::uint64_t>(back)) %
                        b->frameMillis.size()];
}

EMSCRIPTEN_KEEPALIVE void nonogram_resume() {
  platform::web::Browser* b = platform::web::gBrowser;
  if (b == nullptr) return;
  b->suspended = false;
  b->lastFrame = 0.0;  // the hidden time is not one long frame
  b->record.Forget();
}
}
