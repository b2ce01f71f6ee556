#pragma once

namespace platform::sdl {

// SIGINT and SIGTERM ask the desktop loop to quit: the handler only sets a flag, which the
// loop reads once per frame, so the game still gets its quit call and saves what the player
// did. While an instance lives its handlers are installed; the previous ones come back when
// it is destroyed. One instance at a time.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // True once either signal has arrived since this instance was made.
  bool Received() const;
};

}  // namespace platform::sdl
