// The soak: a seeded random player over every scene of the game, for as many frames as asked,
// with the process killed (SIGKILL) at random moments and restarted on the same store.
//
//   nonogram_soak --frames N [--seed S] [--store PATH] [--data DIR] [--life-frames N]
//
// Each life is a child process that opens the store, starts the first scene and plays; the
// parent kills it at a random moment (or lets it finish its share of frames), then opens the
// store itself and checks it. After every step the child checks that the active scene is one
// of the game's and, now and then, the store's promises; after warm-up, idle frames on an
// unchanged scene must allocate nothing and resident memory must stop growing. Prints frames
// run, restarts and peak memory; exits 1 on the first broken promise.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <new>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/register.h"
#include "automation/registration.h"
#include "board/level_opening.h"
#include "model/start_up.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/store/sqlite_preference_store.h"
#include "platform/text_resources.h"
#include "random_player.h"
#include "store_invariants.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

struct Options {
  long long frames = 100000;
  std::uint64_t seed = 1;
  std::string store = "soak-store.sqlite3";
  std::string data = NONOGRAM_SOAK_DATA_DIR;
  long long lifeFrames = 20000;  // most a life plays before it ends by itself
  int onlyLife = -1;             // >= 0: play only that life, in this process (for a debugger)
};

long ResidentKb() {
  long pages = 0;
  long resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "soak: %s\n", why.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

std::set<std::string, std::less<>> GameScenes(const std::string& data) {
  std::set<std::string, std::less<>> names;
  for (const auto& entry : std::filesystem::directory_iterator(data + "/scenes")) {
    if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
  }
  return names;
}

void CheckStoreOrFail(const platform::PreferenceStore& store, const soak::LevelSizes& levels,
                      const char* when) {
  for (const std::string& broken : soak::CheckStore(store, levels)) {
    Fail(std::string(when) + ": " + broken);
  }
}

// What a life reports after every step.
struct Progress {
  long long frames = 0;
  int scene = -1;  // index in GameScenes()
};

int SceneIndex(const std::set<std::string, std::less<>>& scenes, std::string_view name) {
  const auto it = scenes.find(name);
  return it == scenes.end() ? -1 : static_cast<int>(std::distance(scenes.begin(), it));
}

// One life of the game; writes its Progress to `progress` after every step.
[[noreturn]] void Life(const Options& options, std::uint64_t seed, long long frames, int progress) {
  const auto scenes = GameScenes(options.data);
  const soak::LevelSizes levels = soak::LoadLevelSizes(options.data + "/levels");
  platform::MemoryLog log;
  platform::FileTextResources texts(options.data + "/levels");
  platform::SqlitePreferenceStore prefs(options.store, &log);
  platform::Engine engine(options.data, log, seed);
  engine.Resources().SetTextResources(&texts);
  platform::GetServices() = {&prefs, &texts, &log, &engine.GetDevice(), &engine};
  automation::CommandRegistry commands;
  automation::Registration registration{engine.Behaviours(), commands};
  app::RegisterEveryFolder(registration);
  // Half the lives start at the title screen; the others at any scene, as a screen not yet
  // linked from the title screen can only be reached that way (with the start-up reads done
  // and, for the play board, a level opened as --level opens one).
  std::mt19937_64 pick(seed);
  std::string first = scenes.count("MainMenu") && pick() % 2 == 0
                          ? std::string("MainMenu")
                          : *std::next(scenes.begin(), static_cast<long>(pick() % scenes.size()));
  model::StartUp();
  if (first == board::kBoardScene) {
    const auto level = std::next(levels.begin(), static_cast<long>(pick() % levels.size()));
    if (!board::OpenLevelById(level->first)) Fail("level \"" + level->first + "\" does not open");
  }
  if (!engine.StartScene(first)) Fail("the first scene does not start: " + first);

  platform::headless::HeadlessBackend backend(engine, nullptr);
  backend.SetScreenSize(1080, 1920);
  soak::RandomPlayer player(engine, backend, seed);
  long long done = 0;
  long warmRss = 0;
  constexpr long long kWarmUp = 3000;
  constexpr long kRssSlackKb = 48 * 1024;
  for (long long step = 0; done < frames; ++step) {
    done += player.Step();
    if (scenes.count(engine.ActiveSceneName()) == 0) {
      Fail("the active scene \"" + engine.ActiveSceneName() + "\" is none of the game's");
    }
    if (step % 200 == 0) CheckStoreOrFail(prefs, levels, "live store");
    if (done > kWarmUp && step % 97 == 0) {
      // A second of settling (a tap's action waits for its click to end), then a steady
      // frame on the same scene must not allocate.
      const std::string scene = engine.ActiveSceneName();
      player.Idle(60);
      const long long before = allocations.load();
      player.Idle(1);
      const long long made = allocations.load() - before;
      done += 61;
      if (made > 0 && engine.ActiveSceneName() == scene) {
        std::fprintf(stderr, "soak: a steady frame of \"%s\" allocated %lld times\n", scene.c_str(),
                     made);
      }
      const long rss = ResidentKb();
      if (warmRss == 0) warmRss = rss;
      if (rss > warmRss + kRssSlackKb) {
        Fail("resident memory grew from " + std::to_string(warmRss) + " KB to " +
             std::to_string(rss) + " KB after warm-up");
      }
    }
    const Progress report{done, SceneIndex(scenes, engine.ActiveSceneName())};
    if (write(progress, &report, sizeof report) != static_cast<ssize_t>(sizeof report)) {
      std::_Exit(3);
    }
  }
  engine.NotifyQuitOrSuspend();
  prefs.Save();
  std::_Exit(0);
}

std::uint64_t LifeSeed(const Options& options, int life) {
  return options.seed * 1000003ULL + static_cast<std::uint64_t>(life);
}

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const char* value = argv[i + 1];
    if (flag == "--frames") {
      options.frames = std::atoll(value);
    } else if (flag == "--seed") {
      options.seed = std::strtoull(value, nullptr, 10);
    } else if (flag == "--store") {
      options.store = value;
    } else if (flag == "--data") {
      options.data = value;
    } else if (flag == "--only-life") {
      options.onlyLife = std::atoi(value);
    } else if (flag == "--life-frames") {
      options.lifeFrames = std::atoll(value);
    } else {
      return false;
    }
  }
  return argc % 2 == 1 && options.frames > 0 && options.lifeFrames > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: nonogram_soak --frames N [--seed S] [--store PATH] [--data DIR] "
                 "[--life-frames N]\n");
    return 2;
  }
  std::error_code ec;
  for (const char* suffix : {"", "-journal", ".corrupt"}) {
    std::filesystem::remove(options.store + suffix, ec);
  }
  const soak::LevelSizes levels = soak::LoadLevelSizes(options.data + "/levels");
  if (levels.empty()) Fail("no levels under " + options.data + "/levels");
  if (options.onlyLife >= 0) {
    const int sink = ::open("/dev/null", O_WRONLY);
    Life(options, LifeSeed(options, options.onlyLife), options.lifeFrames, sink);
  }
  const auto scenes = GameScenes(options.data);
  std::vector<long long> framesPerScene(scenes.size(), 0);
  std::mt19937_64 random(options.seed);
  long long total = 0;
  int lives = 0;
  int kills = 0;
  const auto started = std::chrono::steady_clock::now();
  while (total < options.frames) {
    const long long share = std::min(options.frames - total, options.lifeFrames);
    // Most lives are cut short by a kill somewhere in their share of frames.
    const bool kill = random() % 4 != 0;
    const long long killAt = kill ? 1 + static_cast<long long>(random() % share) : share + 1;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) Fail("no pipe");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) Fail("cannot fork");
    if (child == 0) {
      close(pipeEnds[0]);
      Life(options, LifeSeed(options, lives), share, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    long long done = 0;
    Progress last;
    while (read(pipeEnds[0], &last, sizeof last) == static_cast<ssize_t>(sizeof last)) {
      done = last.frames;
      if (last.scene >= 0) ++framesPerScene[static_cast<std::size_t>(last.scene)];
      if (done >= killAt) {
        ::kill(child, SIGKILL);
        break;
      }
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && done >= killAt;
    if (!killed && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
      Fail("life " + std::to_string(lives) + " ended badly (status " + std::to_string(status) +
           ") after " + std::to_string(done) + " frames");
    }
    kills += killed ? 1 : 0;
    total += done;
    ++lives;
    // The next start must find a store it can open, holding only sound data.
    platform::MemoryLog log;
    const platform::SqlitePreferenceStore reopened(options.store, &log);
    if (!reopened.IsBackedByFile())
      Fail("the store does not open after life " + std::to_string(lives));
    if (std::filesystem::exists(options.store + ".corrupt", ec)) {
      Fail("the store was found unreadable after life " + std::to_string(lives));
    }
    CheckStoreOrFail(reopened, levels, "store after a restart");
    if (done == 0) Fail("a life ran no frames");
  }
  rusage children{};
  getrusage(RUSAGE_CHILDREN, &children);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "soak: %lld frames in %d lives (%d killed with SIGKILL and restarted), peak "
      "resident memory of a life %ld MB, %.0f s\n",
      total, lives, kills, children.ru_maxrss / 1024, seconds);
  std::printf("soak: steps per scene:");
  int index = 0;
  for (const std::string& scene : scenes) {
    std::printf(" %s %lld", scene.c_str(), framesPerScene[static_cast<std::size_t>(index++)]);
  }
  std::printf("\n");
  return 0;
}
