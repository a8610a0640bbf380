// tavrik-sim under a flood on loopback, bounded in count and time: its
// memory stays bounded, a device query during the flood is answered, and
// SIGTERM ends it promptly. Figures for the record come from
// bench/sim_flood; the bounds here are loose enough for a loaded machine.
#ifndef _WIN32
#include <gtest/gtest.h>

#include "bench/sim_flood_driver.h"

namespace tavrik {
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kMemoryIsMeasurable = false;  // the sanitizers keep freed memory on purpose
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

// Growth over the memory at the start of the flood, far below what an
// unbounded log or queue reached (gigabytes) and above what the bounded ones need.
constexpr long kMaxGrowthKb = 64 * 1024;
constexpr double kPromptStopMs = 1000;

void expectHeldUp(const flood::FloodFigures& f) {
  ASSERT_TRUE(f.started) << "the simulator did not start or answer a search";
  EXPECT_GT(f.datagramsSent, 0u);
  if (kMemoryIsMeasurable) {
    EXPECT_LT(f.peakKb - f.startKb, kMaxGrowthKb) << "peak " << f.peakKb << " kB";
  }
  EXPECT_GT(f.queriesAnswered, 0) << "of " << f.queriesSent << " queries during the flood";
  EXPECT_GE(f.stopMs, 0) << "still running 5 s after SIGTERM";
  EXPECT_LT(f.stopMs, kPromptStopMs);
  EXPECT_TRUE(f.exitedCleanly);
}

TEST(SimFlood, JunkDatagramsNeitherGrowItNorDrownTheQueries) {
  ASSERT_TRUE(initSocketLayer());
  flood::FloodPlan plan;
  plan.datagrams = 200'000;
  plan.seconds = 3;
  expectHeldUp(flood::runFlood(TAVRIK_SIM_PATH, plan));
}

TEST(SimFlood, SearchesToALargeFleetNeitherGrowItNorDrownTheQueries) {
  ASSERT_TRUE(initSocketLayer());
  flood::FloodPlan plan;
  plan.simArgs = {"--count", "20000"};
  plan.searches = true;
  plan.datagrams = 60;
  plan.seconds = 3;
  expectHeldUp(flood::runFlood(TAVRIK_SIM_PATH, plan));
}

}  // namespace
}  // namespace tavrik

#else  // _WIN32

#include <gtest/gtest.h>

// The flood test starts tavrik-sim as a POSIX process and reads its memory
// from /proc.
TEST(SimFlood, NeedsPosix) { GTEST_SKIP() << "needs POSIX processes and /proc"; }

#endif  // _WIN32
