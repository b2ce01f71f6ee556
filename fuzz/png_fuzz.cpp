// A sprite picture file as the resource loader reads it. A picture that reads must have the
// size its header claims, and writing it out and reading it back must give the same pixels.
#include <cstdint>
#include <span>
#include <string>

#include "fuzz_support.h"
#include "platform/png_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string output = fuzz::ScratchFolder() + "/output.png";

  std::string error;
  const std::unique_ptr<platform::Picture> picture =
      platform::DecodePng(fuzz::AsText(std::span(data, size)), "input.png", &error);
  if (!picture) {
    fuzz::Expect(!error.empty(), "a refused picture says why");
    return 0;
  }
  fuzz::Expect(picture->Width() > 0 && picture->Height() > 0, "a read picture is not empty");
  fuzz::Expect(picture->Pixels().size() == static_cast<std::size_t>(picture->Width()) *
                                               static_cast<std::size_t>(picture->Height()),
               "one pixel per cell");
  // Round trip only small pictures; big ones would only make the run slow.
  if (picture->Pixels().size() <= 4096) {
    fuzz::Expect(platform::WritePng(*picture, output, &error), "a read picture can be written");
    const std::unique_ptr<platform::Picture> again = platform::ReadPng(output, &error);
    fuzz::Expect(again && again->Width() == picture->Width() &&
                     again->Height() == picture->Height() && again->Pixels() == picture->Pixels(),
                 "a written picture reads back the same");
  }
  return 0;
}
