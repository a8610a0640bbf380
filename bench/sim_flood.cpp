// Floods tavrik-sim on loopback the way a hostile network would and prints
// its peak memory, the device queries it answered during the flood and its
// stop time after SIGTERM. The program is found next to this one's build
// folder, or given as the first argument; a second argument shortens the
// search flood (seconds), for a program whose memory would run away.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/sim_flood_driver.h"

namespace {

using namespace tavrik::flood;

void print(const char* name, const FloodFigures& f) {
  if (!f.started) {
    std::printf("%-34s the simulator did not start or answer\n", name);
    return;
  }
  std::printf("%-34s %9zu datagrams in %5.1f s  memory %6.1f MB -> peak %7.1f MB  queries answered %d/%d  "
              "stop %s%.0f ms%s\n",
              name, f.datagramsSent, f.floodSeconds, f.startKb / 1024.0, f.peakKb / 1024.0, f.queriesAnswered,
              f.queriesSent, f.stopMs < 0 ? "over " : "", f.stopMs < 0 ? 5000.0 : f.stopMs,
              f.exitedCleanly ? "" : " (not a clean exit)");
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path self = std::filesystem::absolute(argv[0]);
  const std::string sim = argc > 1 ? argv[1] : (self.parent_path().parent_path() / "sim" / "tavrik-sim").string();
  if (!tavrik::initSocketLayer()) return 1;
  FloodPlan junk;
  junk.datagrams = 2'000'000;
  junk.seconds = 12;
  print("2 M junk datagrams, built-in fleet", runFlood(sim, junk));

  FloodPlan searches;
  searches.simArgs = {"--count", "65000"};
  searches.searches = true;
  searches.datagrams = 200;
  searches.seconds = argc > 2 ? std::atoi(argv[2]) : 10;
  print("20 searches/s, --count 65000", runFlood(sim, searches));
  return 0;
}
