// A writer killed at any moment must leave a store holding its last or its previous save.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/log.h"
#include "platform/store/sqlite_preference_store.h"
#include "temp_dir.h"

namespace {

using platform::MemoryLog;
using platform::SqlitePreferenceStore;

// The child: continues the counter found in the store and saves it, in three entries of two
// kinds, as fast as it can, telling the parent each number whose save returned.
[[noreturn]] void RunWriter(const std::string& path, int reportFd) {
  MemoryLog log;
  SqlitePreferenceStore store(path, &log);
  std::int32_t n = store.GetInt("a");
  for (;;) {
    ++n;
    store.SetInt("a", n);
    store.SetString("s", std::to_string(n));
    store.SetInt("b", n);
    if (store.Save()) {
      if (::write(reportFd, &n, sizeof n) != sizeof n) ::_exit(3);
    }
  }
}

// Reads one number, waiting at most `timeoutMs`. False on timeout or end of the pipe.
bool ReadReport(int fd, std::int32_t& value, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  if (::poll(&p, 1, timeoutMs) <= 0) return false;
  return ::read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

TEST(SqliteStoreCrash, KilledWriterLeavesTheLastOrThePreviousSave) {
  store_test::TempDir dir;
  const std::string path = dir.File("prefs.sqlite3");
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> killDelayUs(0, 4000);

  std::int32_t previousTrialValue = 0;
  constexpr int kTrials = 60;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      RunWriter(path, fds[1]);
    }
    ::close(fds[1]);

    // Let the child save at least once, then kill it somewhere in its loop.
    std::int32_t lastReported = 0;
    const bool started = ReadReport(fds[0], lastReported, 10000);
    std::this_thread::sleep_for(std::chrono::microseconds(killDelayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::int32_t report = 0;
    while (ReadReport(fds[0], report, 1000)) lastReported = report;
    ::close(fds[0]);
    ASSERT_TRUE(started) << "the writer never saved";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    MemoryLog log;
    SqlitePreferenceStore store(path, &log);
    const int a = store.GetInt("a", -1);
    EXPECT_EQ(store.GetInt("b", -1), a);
    EXPECT_EQ(store.GetString("s"), std::to_string(a));
    // The kill may land after a commit but before the child could report it.
    EXPECT_TRUE(a == lastReported || a == lastReported + 1)
        << "stored " << a << ", last reported " << lastReported;
    EXPECT_GT(a, previousTrialValue);
    EXPECT_TRUE(log.Messages().empty()) << log.Messages().front();
    EXPECT_FALSE(std::filesystem::exists(path + ".corrupt"));
    previousTrialValue = a;
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
