/*
 * Checks reading and writing PNG pictures and parsing WAV sounds, with most cases on damaged or
 * unsupported input. The PNG tests write files into a temporary folder and read them back, some
 * after splicing or cutting the bytes. The WAV tests build the bytes in memory with MakeWav from a
 * WavParts whose defaults are valid, and each table case changes one field. Refused input gives a
 * null result, and where an error string is passed it must be filled.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/png_io.h"
#include "platform/sound_clip.h"
#include "temp_data.h"

namespace platform {
namespace {

TEST(Png, RoundTripKeepsEveryPixelWithTheBottomRowFirst) {
  testing::TempData data;
  // Unequal sides, so a swap of width and height would show.
  Picture picture(3, 2);
  picture.SetPixel(0, 0, Color32{255, 0, 0, 255});  // bottom-left
  picture.SetPixel(2, 1, Color32{0, 0, 255, 128});  // top-right, half transparent
  picture.SetPixel(1, 1, Color32{10, 20, 30, 0});   // fully transparent keeps its colour
  std::string path = data.Root() + "/shot.png";
  std::string error;
  ASSERT_TRUE(WritePng(picture, path, &error)) << error;
  auto back = ReadPng(path, &error);
  ASSERT_NE(back, nullptr) << error;
  ASSERT_EQ(back->Width(), 3);
  ASSERT_EQ(back->Height(), 2);
  EXPECT_EQ(back->Pixels(), picture.Pixels());
}

TEST(Png, UnreadableAndUnwritableFilesAreReportedWithTheirPath) {
  testing::TempData data;
  data.Write("garbage.png", "definitely not a png");
  // The signature, a chunk length of 13 and the name IHDR, with nothing after them. The explicit
  // 16 is needed because the literal contains zero bytes.
  data.Write("truncated.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  for (std::string name : {"missing.png", "garbage.png", "truncated.png"}) {
    std::string error;
    std::string path = data.Root() + "/" + name;
    EXPECT_EQ(ReadPng(path, &error), nullptr) << name;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(WritePng(Picture(2, 2), data.Root() + "/no/such/dir/x.png", &error));
  EXPECT_NE(error.find("no/such/dir"), std::string::npos);
  EXPECT_FALSE(WritePng(Picture(0, 0), data.Root() + "/empty.png", &error));
}

TEST(Png, PicturesAboveThePixelLimitAreRefused) {
  testing::TempData data;
  std::string path = data.Root() + "/big.png";
  ASSERT_TRUE(WritePng(Picture(3, 2), path));
  std::string error;
  // The picture has 3 x 2 = 6 pixels, so a limit of 5 refuses it and a limit of 6, being
  // inclusive, lets it through.
  EXPECT_EQ(ReadPng(path, &error, 5), nullptr);
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
  EXPECT_NE(ReadPng(path, &error, 6), nullptr);
}

// A chunk that claims more bytes than the file holds must be refused before libpng allocates
// what it claims; a chunk that fits is read as usual.
TEST(Png, ChunksLongerThanTheFileAreRefused) {
  testing::TempData data;
  const std::string good = data.Root() + "/good.png";
  ASSERT_TRUE(WritePng(Picture(2, 2), good));
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Makes sure there are bytes after the header chunk, since the splice below cuts at 33.
  ASSERT_GT(bytes.size(), 33u);
  // A text chunk right after the header chunk (8 signature + 25 header bytes).
  const auto withText = [&](std::string_view lengthBytes, std::string_view body) {
    std::string chunk = std::string(lengthBytes) + "tEXt" + std::string(body) + "CRC!";
    return bytes.substr(0, 33) + chunk + bytes.substr(33);
  };
  // PNG lengths are big-endian, so these bytes claim 0x65000000, about 1.7 billion bytes. The next
  // case claims 0x1000, or 4096, which is modest but still more than the file holds.
  data.Write("huge-text.png", withText(std::string("\x65\x00\x00\x00", 4), "a\0b"));
  data.Write("past-the-end.png", withText(std::string("\x00\x00\x10\x00", 4), "a\0b"));
  // The closing IEND chunk is 12 bytes: length, name and checksum with no data. Cutting it leaves
  // the file without an end.
  data.Write("no-end.png", bytes.substr(0, bytes.size() - 12));
  for (std::string name : {"huge-text.png", "past-the-end.png", "no-end.png"}) {
    std::string error;
    EXPECT_EQ(ReadPng(data.Root() + "/" + name, &error), nullptr) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
  std::string error;
  // The untouched file still reads, so the refusals come from the edits.
  EXPECT_NE(ReadPng(good, &error), nullptr) << error;
}

// Builds a WAV file from its parts so each case changes one thing.
struct WavParts {
  std::string riff = "RIFF";
  std::string wave = "WAVE";
  std::uint16_t format = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 8000;
  std::uint16_t bits = 16;
  bool extraChunkFirst = false;  // an odd-sized chunk before "fmt "
  bool withData = true;
  std::uint32_t dataBytes = 16;
  // Lets the header promise more data than MakeWav appends.
  std::uint32_t claimedDataBytes = 0;  // 0: the real size
};

// Writes the chunks in file order, with the optional extra one before the format. Numbers go out
// low byte first, as WAV requires: 8000 is 0x1F40 and becomes 40 1F 00 00.
std::vector<std::uint8_t> MakeWav(const WavParts& s) {
  std::vector<std::uint8_t> b;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const std::string& t) { b.insert(b.end(), t.begin(), t.end()); };
  tag(s.riff);
  // The overall size stays 0 in every case, including the valid ones, so the parser must not
  // depend on it.
  u32(0);
  tag(s.wave);
  if (s.extraChunkFirst) {
    tag("LIST");
    // The length leaves out the pad byte that follows an odd-sized chunk. A parser that forgot the
    // pad would look for "fmt " one byte too early.
    u32(3);
    tag("abc");
    b.push_back(0);  // pad byte
  }
  tag("fmt ");
  u32(16);
  u16(s.format);
  u16(s.channels);
  u32(s.rate);
  // Bytes per second; the defaults give 8000 * 1 * 16 / 8 = 16000.
  u32(s.rate * s.channels * s.bits / 8);
  u16(static_cast<std::uint16_t>(s.channels * s.bits / 8));
  u16(s.bits);
  if (s.withData) {
    tag("data");
    u32(s.claimedDataBytes ? s.claimedDataBytes : s.dataBytes);
    for (std::uint32_t i = 0; i < s.dataBytes; ++i) b.push_back(static_cast<std::uint8_t>(i));
  }
  return b;
}

struct WavCase {
  const char* name;
  WavParts parts;
  bool ok;
  // In seconds; not looked at when the case is to be refused.
  float length;
};

class WavParse : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavParse, AcceptsOnly16BitPcmMonoOrStereo) {
  const WavCase& c = GetParam();
  std::string error;
  auto clip = ParseWav(MakeWav(c.parts), &error);
  if (!c.ok) {
    EXPECT_EQ(clip, nullptr);
    EXPECT_FALSE(error.empty());
    return;
  }
  ASSERT_NE(clip, nullptr) << error;
  EXPECT_EQ(clip->channels, c.parts.channels);
  // The default 16 bytes are 8 two-byte samples, so mono lasts 8/8000 s and stereo, with two
  // samples per step, 4/8000 s. Seven bytes hold 3 whole samples and the odd byte is dropped.
  EXPECT_FLOAT_EQ(clip->Length(), c.length);
}

// Takes a plain function pointer, so the lambdas in the table cannot capture anything.
WavParts With(void (*change)(WavParts&)) {
  WavParts s;
  change(s);
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Files, WavParse,
    ::testing::Values(
        WavCase{"mono", WavParts{}, true, 8.0f / 8000.0f},
        WavCase{"stereo", With([](WavParts& s) { s.channels = 2; }), true, 4.0f / 8000.0f},
        WavCase{"chunkBeforeFormat", With([](WavParts& s) { s.extraChunkFirst = true; }), true,
                8.0f / 8000.0f},
        WavCase{"oddDataDropsHalfSample", With([](WavParts& s) { s.dataBytes = 7; }), true,
                3.0f / 8000.0f},
        WavCase{"notRiff", With([](WavParts& s) { s.riff = "RIFX"; }), false, 0},
        WavCase{"notWave", With([](WavParts& s) { s.wave = "AVI "; }), false, 0},
        WavCase{"float", With([](WavParts& s) { s.format = 3; }), false, 0},
        WavCase{"eightBit", With([](WavParts& s) { s.bits = 8; }), false, 0},
        WavCase{"threeChannels", With([](WavParts& s) { s.channels = 3; }), false, 0},
        WavCase{"zeroRate", With([](WavParts& s) { s.rate = 0; }), false, 0},
        WavCase{"noData", With([](WavParts& s) { s.withData = false; }), false, 0},
        WavCase{"dataLongerThanFile", With([](WavParts& s) { s.claimedDataBytes = 1000; }), false,
                0}),
    [](const ::testing::TestParamInfo<WavCase>& info) { return std::string(info.param.name); });

TEST(Wav, EmptyAndTinyInputsAreRejected) {
  // The RIFF header is 12 bytes. The sizes stop before it, inside it, one byte short of its end,
  // exactly at its end, and 3 bytes into the next chunk's header.
  for (std::size_t n : {0u, 4u, 11u, 12u, 15u}) {
    std::vector<std::uint8_t> bytes = MakeWav(WavParts{});
    bytes.resize(n);
    EXPECT_EQ(ParseWav(bytes), nullptr) << n;
  }
  std::string error;
  EXPECT_EQ(ReadWav("/nonexistent/click.wav", &error), nullptr);
  EXPECT_NE(error.find("/nonexistent/click.wav"), std::string::npos);
}

}  // namespace
}  // namespace platform
