// A sound clip file as the resource loader parses it. A clip that parses must be playable:
// one or two channels, a positive rate, whole frames, and a finite length.
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz_support.h"
#include "platform/sound_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const std::unique_ptr<platform::SoundClip> clip =
      platform::ParseWav(std::span<const std::uint8_t>(data, size), &error);
  if (!clip) {
    fuzz::Expect(!error.empty(), "a refused clip says why");
    return 0;
  }
  fuzz::Expect(clip->channels == 1 || clip->channels == 2, "mono or stereo");
  fuzz::Expect(clip->sampleRate > 0, "positive sample rate");
  fuzz::Expect(clip->samples.size() % static_cast<std::size_t>(clip->channels) == 0,
               "whole frames only");
  // The samples come from the file's data chunk, so there cannot be more of them than bytes.
  fuzz::Expect(clip->samples.size() * 2 <= size, "no more samples than the file holds");
  const float length = clip->Length();
  fuzz::Expect(std::isfinite(length) && length >= 0.0f, "finite, non-negative length");
  return 0;
}
