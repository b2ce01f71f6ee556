/*
 * Decodes 16-bit PCM WAV data into a SoundClip. ReadWav() fetches the bytes through Files() and
 * hands them to ParseWav(), which walks the chunks in order, remembers the format and returns at
 * the first data chunk. Failures give a null clip and a message, if the caller passed a place for
 * one.
 */
#include "platform/sound_clip.h"

#include <optional>

#include "platform/file_reader.h"

namespace platform {

namespace {

// Assembles the value byte by byte, lowest first, so the result does not depend on the host's byte
// order. The caller must have checked that four bytes remain.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

std::unique_ptr<SoundClip> Fail(std::string* error, const char* message) {
  if (error) *error = message;
  return nullptr;
}

}  // namespace

std::unique_ptr<SoundClip> ParseWav(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() < 12 ||
      std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char*>(bytes.data()) + 8, 4) != "WAVE") {
    return Fail(error, "not a RIFF WAVE file");
  }
  bool haveFormat = false;
  int channels = 0;
  int sampleRate = 0;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    std::string_view id(reinterpret_cast<const char*>(bytes.data()) + at, 4);
    std::uint32_t size = U32(bytes, at + 4);
    std::size_t body = at + 8;
    // The loop condition keeps `body` within the buffer, so this subtraction cannot wrap, whereas
    // adding `size` to `body` could where std::size_t is 32 bits.
    if (size > bytes.size() - body) return Fail(error, "truncated chunk");
    if (id == "fmt ") {
      if (size < 16) return Fail(error, "format chunk too short");
      std::uint16_t format = U16(bytes, body);
      channels = U16(bytes, body + 2);
      sampleRate = static_cast<int>(U32(bytes, body + 4));
      std::uint16_t bits = U16(bytes, body + 14);
      // 0xFFFE is WAVE_FORMAT_EXTENSIBLE, which tools also write for plain PCM.
      if (format != 1 && format != 0xFFFE) return Fail(error, "not PCM");
      if (bits != 16) return Fail(error, "not 16-bit samples");
      if (channels != 1 && channels != 2) return Fail(error, "not mono or stereo");
      // Rates above the int range turn negative in the cast and are refused here too.
      if (sampleRate <= 0) return Fail(error, "bad sample rate");
      haveFormat = true;
    } else if (id == "data") {
      // The channel count divides the sample count below, so it has to be known and non-zero by
      // now.
      if (!haveFormat) return Fail(error, "data before format");
      auto clip = std::make_unique<SoundClip>();
      clip->channels = channels;
      clip->sampleRate = sampleRate;
      std::size_t count = size / 2;
      // Drops a trailing half frame: 7 bytes of stereo hold 3 whole samples, of which 2 are kept.
      count -= count % static_cast<std::size_t>(channels);
      clip->samples.resize(count);
      for (std::size_t i = 0; i < count; ++i) {
        clip->samples[i] = static_cast<std::int16_t>(U16(bytes, body + 2 * i));
      }
      return clip;
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1u);
  }
  return Fail(error, haveFormat ? "no data chunk" : "no format chunk");
}

std::unique_ptr<SoundClip> ReadWav(const std::string& path, std::string* error) {
  std::string why;
  const std::optional<std::string> bytes = Files().Read(path, &why);
  if (!bytes) {
    if (error) *error = "cannot read WAV " + why;
    return nullptr;
  }
  auto clip = ParseWav(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), &why);
  if (!clip && error) *error = "cannot read WAV " + path + ": " + why;
  return clip;
}

}  // namespace platform
