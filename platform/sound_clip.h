#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Decoded 16-bit PCM audio. Samples are interleaved when there are two channels.
struct SoundClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;

  int FrameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  // Length in seconds.
  float Length() const {
    return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate)
                          : 0.0f;
  }
};

// Parses a RIFF WAVE file holding 16-bit PCM, mono or stereo. Null with a message in `error`
// for anything else (other encodings, truncated chunks, bad headers).
std::unique_ptr<SoundClip> ParseWav(std::span<const std::uint8_t> bytes,
                                    std::string* error = nullptr);
// Reads and parses a file; the error names the path.
std::unique_ptr<SoundClip> ReadWav(const std::string& path, std::string* error = nullptr);

}  // namespace platform
