#pragma once
// Floods a tavrik-sim program on loopback and measures how it holds up:
// its peak memory, how many device queries it answers during the flood,
// and how long it takes to end after SIGTERM. Shared by the flood
// benchmark (large figures) and the flood test (small, bounded ones).
// POSIX only: it starts the program and reads /proc.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/request.h"
#include "core/socket_layer.h"

extern char** environ;

namespace tavrik::flood {

using SteadyClock = std::chrono::steady_clock;

struct FloodPlan {
  std::vector<std::string> simArgs;  // after the program path; the port is chosen by the system
  std::size_t datagrams = 0;         // flood datagrams to send at most
  int seconds = 1;                   // the flood stops after this long at most
  bool searches = false;             // the flood is searches (20 a second) instead of junk
  int queryEveryMs = 250;            // a device query this often during the flood
};

struct FloodFigures {
  bool started = false;
  std::size_t datagramsSent = 0;
  double floodSeconds = 0;
  long startKb = 0;  // VmRSS before the flood
  long peakKb = 0;   // VmHWM at the end of the flood
  int queriesSent = 0;
  int queriesAnswered = 0;
  double stopMs = -1;  // SIGTERM to exit; -1 when it did not end within the wait
  bool exitedCleanly = false;
};

// A field of /proc/PID/status in kB, or 0.
inline long procStatusKb(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

inline double msSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The simulator program, started on 127.0.0.1 with a system-chosen port.
class SimProcess {
 public:
  SimProcess(const std::string& path, std::vector<std::string> args) {
    args.insert(args.begin(), {path, "--address", "127.0.0.1", "--port", "0"});
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
  }
  ~SimProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (drain_.joinable()) drain_.join();
    if (out_ >= 0) close(out_);
  }
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  pid_t pid() const { return pid_; }

  // The port from the first line ("... on 127.0.0.1 port N"), or 0. The
  // rest of the output (a line per device) is read and dropped from then
  // on, so that the program never blocks on a full pipe.
  std::uint16_t waitForPort(int timeoutMs) {
    std::string line;
    pollfd p{out_, POLLIN, 0};
    char c;
    while (out_ >= 0 && poll(&p, 1, timeoutMs) > 0 && read(out_, &c, 1) == 1 && c != '\n') line.push_back(c);
    drain_ = std::thread([fd = out_] {
      char rest[4096];
      while (read(fd, rest, sizeof rest) > 0) {
      }
    });
    const auto at = line.rfind(" port ");
    return at == std::string::npos ? 0 : static_cast<std::uint16_t>(std::stoi(line.substr(at + 6)));
  }

  // Sends SIGTERM and waits up to waitMs for the exit; the time it took, or -1.
  double terminate(int waitMs, bool* clean) {
    const auto start = SteadyClock::now();
    kill(pid_, SIGTERM);
    int status = 0;
    while (msSince(start) < waitMs) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        *clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return msSince(start);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::thread drain_;
};

// The key of the first device that answers a search, or nullopt.
inline std::optional<DeviceKey> firstDeviceKey(DatagramSocket& socket, const Endpoint& sim) {
  socket.sendTo(sim, buildSearchRequest({}));
  DatagramSocket* sockets[] = {&socket};
  std::vector<std::uint8_t> reply(2048);
  const auto start = SteadyClock::now();
  while (msSince(start) < 3000) {
    if (!systemSocketLayer().waitReadable(sockets, 100)) continue;
    const int n = socket.receive(reply);
    if (n < static_cast<int>(header::kSize + kKeySize)) continue;
    DeviceKey key;
    std::copy_n(reply.begin() + header::kSize, kKeySize, key.begin());
    return key;
  }
  return std::nullopt;
}

// Asks for one device's record until the flood ends; counts the answers
// that come within a second and carry that device's record.
inline void queryLoop(const Endpoint& sim, const DeviceKey& key, int everyMs, const std::atomic<bool>& done,
                      FloodFigures& figures) {
  auto socket = systemSocketLayer().openUdp("127.0.0.1", 0);
  if (!socket) return;
  DatagramSocket* sockets[] = {socket.get()};
  std::vector<std::uint8_t> reply(2048);
  const auto request = buildCheckedRequest(OP_QUERY_DEVICE, key);
  while (!done) {
    const auto sent = SteadyClock::now();
    socket->sendTo(sim, request);
    ++figures.queriesSent;
    bool answered = false;
    while (!answered && msSince(sent) < 1000) {
      if (!systemSocketLayer().waitReadable(sockets, 50)) continue;
      const int n = socket->receive(reply);
      answered = n == 96 && reply[0] == 0x81 && std::equal(key.begin(), key.end(), reply.begin() + header::kSize);
    }
    if (answered) ++figures.queriesAnswered;
    const double left = everyMs - msSince(sent);
    if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(left)));
  }
}

// Junk: datagrams of 1 to 600 random bytes that no device takes for a request.
inline std::vector<std::vector<std::uint8_t>> junkSet() {
  std::mt19937 rng(42);
  std::vector<std::vector<std::uint8_t>> set(64);
  for (auto& d : set) {
    d.resize(1 + rng() % 600);
    for (auto& b : d) b = static_cast<std::uint8_t>(rng());
    d[0] = 0x55;  // no opcode
  }
  return set;
}

inline void floodLoop(const Endpoint& sim, const FloodPlan& plan, FloodFigures& figures) {
  auto socket = systemSocketLayer().openUdp("127.0.0.1", 0);
  if (!socket) return;
  const auto junk = junkSet();
  const auto search = buildSearchRequest({});
  const auto start = SteadyClock::now();
  constexpr double kSearchEveryMs = 50;  // twenty a second
  while (figures.datagramsSent < plan.datagrams && msSince(start) < plan.seconds * 1000.0) {
    if (plan.searches) {
      socket->sendTo(sim, search);
      std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(kSearchEveryMs)));
    } else if (!socket->sendTo(sim, junk[figures.datagramsSent % junk.size()])) {
      std::this_thread::yield();  // the system's buffer is full for a moment
      continue;
    }
    ++figures.datagramsSent;
  }
  figures.floodSeconds = msSince(start) / 1000.0;
}

// Starts the program, floods it per plan while querying one device, reads
// its peak memory, then stops it with SIGTERM while the flood still runs.
inline FloodFigures runFlood(const std::string& simPath, const FloodPlan& plan) {
  FloodFigures figures;
  SimProcess process(simPath, plan.simArgs);
  const std::uint16_t port = process.waitForPort(10000);
  if (process.pid() <= 0 || port == 0) return figures;
  const Endpoint sim{"127.0.0.1", port};
  auto probe = systemSocketLayer().openUdp("127.0.0.1", 0);
  const auto key = probe ? firstDeviceKey(*probe, sim) : std::nullopt;
  if (!key) return figures;
  figures.started = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the probe's other answers drain away
  figures.startKb = procStatusKb(process.pid(), "VmRSS");

  std::atomic<bool> done{false};
  std::thread queries([&] { queryLoop(sim, *key, plan.queryEveryMs, done, figures); });
  floodLoop(sim, plan, figures);
  figures.peakKb = procStatusKb(process.pid(), "VmHWM");
  // SIGTERM under load: a last burst keeps the program busy while it stops.
  std::thread burst([&] {
    FloodPlan tail = plan;
    tail.datagrams = SIZE_MAX;
    tail.seconds = 1;
    FloodFigures ignored;
    floodLoop(sim, tail, ignored);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  figures.stopMs = process.terminate(5000, &figures.exitedCleanly);
  done = true;
  queries.join();
  burst.join();
  return figures;
}

}  // namespace tavrik::flood
