// Feeds every file named on the command line, or found directly in a folder named there, to
// the fuzz entry point once, in name order. This is how the seed corpus runs as a test in
// builds without libFuzzer; any crash or sanitizer report fails it like a fuzzing run would,
// and so does an input after which the process has needed more memory than a small file ever
// should (libFuzzer's -rss_limit_mb, here 1024 MB unless FUZZ_REPLAY_RSS_LIMIT_MB says).
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Peak resident memory of the process so far, in MB.
long PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

long RssLimitMb() {
  const char* text = std::getenv("FUZZ_REPLAY_RSS_LIMIT_MB");
  const long value = text != nullptr ? std::atol(text) : 0;
  return value > 0 ? value : 1024;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path arg(argv[i]);
    if (std::filesystem::is_directory(arg)) {
      for (const auto& entry : std::filesystem::directory_iterator(arg)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
      }
    } else if (std::filesystem::is_regular_file(arg)) {
      inputs.push_back(arg);
    } else {
      std::fprintf(stderr, "no such input: %s\n", argv[i]);
      return 2;
    }
  }
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty()) {
    std::fprintf(stderr, "usage: %s <corpus folder or file>...\n(no inputs found)\n", argv[0]);
    return 2;
  }
  const long rssLimit = RssLimitMb();
  for (const auto& file : inputs) {
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    // An empty vector's data() may be null; the entry points expect a valid pointer.
    static const std::uint8_t kNothing = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &kNothing : bytes.data(), bytes.size());
    if (const long peak = PeakRssMb(); peak > rssLimit) {
      std::fprintf(stderr, "%s: peak memory %ld MB is over the %ld MB limit\n",
                   file.string().c_str(), peak, rssLimit);
      return 1;
    }
  }
  std::printf("replayed %zu inputs\n", inputs.size());
  return 0;
}
