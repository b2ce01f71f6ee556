#pragma once

namespace platform {
class Engine;
}
namespace platform::text {
class FontLibrary;
}

namespace platform::web {

// Runs the engine in the page's canvas ("#canvas") from the browser's frame callback, and
// returns at once (the browser owns the loop from then on). Every animation frame:
//  - the canvas's drawing buffer follows its CSS size times the device pixel ratio (crisp on
//    any screen); taller than wide is portrait, anything else landscape-left;
//  - input since the last frame becomes the snapshot (touch, mouse, Escape / Ctrl / Z, and
//    the browser's back gesture as Escape);
//  - one engine frame runs with the measured duration (kept between 1 ms and 0.1 s); at a
//    target of 30 frames a second every other display frame is skipped;
//  - the render list is drawn with WebGL and the frame's sounds are played.
// Hiding the page (another tab, the home screen, closing it) counts as suspend: behaviours get
// OnQuitOrSuspend, which saves an unfinished board. False when WebGL is not available.
// `engine` and `fonts` (may be null) must live for the rest of the page's life.
bool RunInBrowser(Engine& engine, text::FontLibrary* fonts);

}  // namespace platform::web
