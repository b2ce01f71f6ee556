#include "platform/sdl/quit_signals.h"

#include <csignal>

namespace platform::sdl {

namespace {

volatile std::sig_atomic_t gQuitSignalled = 0;

extern "C" void OnQuitSignal(int) {
  gQuitSignalled = 1;
}

struct sigaction gPreviousInt;
struct sigaction gPreviousTerm;

}  // namespace

QuitSignals::QuitSignals() {
  gQuitSignalled = 0;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // Restarted system calls keep a signal from failing the audio or display library's reads.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, &gPreviousInt);
  sigaction(SIGTERM, &action, &gPreviousTerm);
}

QuitSignals::~QuitSignals() {
  sigaction(SIGINT, &gPreviousInt, nullptr);
  sigaction(SIGTERM, &gPreviousTerm, nullptr);
}

bool QuitSignals::Received() const {
  return gQuitSignalled != 0;
}

}  // namespace platform::sdl
