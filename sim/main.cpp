// tavrik-sim: plays a fleet of devices on a UDP port until interrupted.
#ifndef _WIN32
#include <signal.h>
#endif

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/catalogue.h"
#include "sim/firmware_receiver.h"
#include "sim/fleet_file.h"
#include "sim/simulator.h"
#include "tavrik_version.h"

namespace {

using namespace tavrik;
using namespace tavrik::sim;

// A signal ends the main thread's wait at once: the handler sends an empty
// datagram (sendto is safe in a handler) to a loopback socket the main
// thread waits on, a self-pipe that works on every platform. It also tells
// the simulator's thread to leave its loop, so that a thread busy answering
// a large fleet gives up the processor instead of holding it until the
// main thread is scheduled.
struct StopSignal {
  std::unique_ptr<DatagramSocket> listener;
  std::unique_ptr<DatagramSocket> sender;
  Endpoint to;
};
StopSignal g_stopSignal;
// Atomic, not a volatile flag: the handler runs on the simulator's thread
// while the main thread reads it.
std::atomic<bool> g_stop{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set in a signal handler");
std::atomic<Simulator*> g_simulator{nullptr};
void onSignal(int) {
  g_stop = true;
  if (Simulator* sim = g_simulator.load()) sim->requestStop();
  g_stopSignal.sender->sendTo(g_stopSignal.to, {});
}

// From here on the signals go to the simulator's thread, started before
// with them unblocked: running, it takes them at once, while a main thread
// asleep in its wait would first have to be scheduled beside it. (Windows
// runs its handlers on a thread of their own.)
void leaveStopSignalsToTheSimulator() {
#ifndef _WIN32
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
#endif
}

bool openStopSignal() {
  SocketLayer& layer = systemSocketLayer();
  g_stopSignal.listener = layer.openUdp("127.0.0.1", 0);
  g_stopSignal.sender = layer.openUdp("127.0.0.1", 0);
  if (!g_stopSignal.listener || !g_stopSignal.sender) return false;
  g_stopSignal.to = g_stopSignal.listener->localEndpoint();
  return true;
}

// Waits for a signal; while a firmware file is still expected, looks at the
// receiver every kFirmwareCheckMs.
constexpr int kFirmwareCheckMs = 50;
constexpr int kIdleWaitMs = 60 * 1000;

constexpr const char* kUsage =
    "usage: tavrik-sim [--address ADDR] [--port N] [--fleet FILE | --count N] [--spread MS]\n"
    "  --address ADDR  local IPv4 address to bind (default 0.0.0.0, needed to hear broadcasts)\n"
    "  --port N        UDP port to answer on (default 63879; 0 lets the system choose)\n"
    "  --fleet FILE    devices from a JSON fleet file (default: one of every known type)\n"
    "  --count N       a generated fleet of N eight-port nodes instead\n"
    "  --spread MS     search answers go at random within MS milliseconds (default 300)\n"
    "  --firmware-key HEX     hear the firmware broadcast with this 32-hex-digit key\n"
    "                         (else TAVRIK_FIRMWARE_KEY; without a key nothing is heard)\n"
    "  --firmware-port N      firmware port (default 1698; 0 lets the system choose)\n"
    "  --firmware-out FILE    write the reassembled firmware file there once complete\n"
    "  --version              print the version\n";

// The program keeps no request log: only tests read one.
SimulatorOptions programDefaults() {
  SimulatorOptions sim;
  sim.requestLogSize = 0;
  return sim;
}

struct Options {
  SimulatorOptions sim = programDefaults();
  std::string fleetFile;
  long count = -1;
  std::optional<FirmwareKey> firmwareKey;
  FirmwareReceiverOptions firmware;
  std::string firmwareOut;
};

bool parseNumber(const std::string& text, long max, long* out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return false;
  *out = std::stol(text);
  return *out <= max;
}

// Fills *opts from argv; "" on success, else the message to print.
std::string parseOptions(int argc, char** argv, Options* opts) {
  // Asking for help anywhere on the line wins over whatever else is wrong with it.
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") return "help";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--version") return "version";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return "option " + arg + " needs a value";
    const std::string value = argv[++i];
    long n = 0;
    std::uint8_t ip[4];
    if (arg == "--address") {
      if (!parseIpv4(value, ip)) return "--address: not an IPv4 address: " + value;
      opts->sim.address = value;
    } else if (arg == "--port") {
      if (!parseNumber(value, 65535, &n)) return "--port: expected 0 to 65535, got " + value;
      opts->sim.port = static_cast<std::uint16_t>(n);
    } else if (arg == "--spread") {
      if (!parseNumber(value, 60000, &n)) return "--spread: expected 0 to 60000 ms, got " + value;
      opts->sim.spreadMs = static_cast<int>(n);
    } else if (arg == "--count") {
      if (!parseNumber(value, static_cast<long>(kMaxFleetDevices), &n) || n == 0)
        return "--count: expected 1 to " + std::to_string(kMaxFleetDevices) + ", got " + value;
      opts->count = n;
    } else if (arg == "--fleet") {
      opts->fleetFile = value;
    } else if (arg == "--firmware-key") {
      opts->firmwareKey = parseFirmwareKey(value);
      if (!opts->firmwareKey) return "--firmware-key: expected 32 hex digits";
    } else if (arg == "--firmware-port") {
      if (!parseNumber(value, 65535, &n)) return "--firmware-port: expected 0 to 65535, got " + value;
      opts->firmware.port = static_cast<std::uint16_t>(n);
    } else if (arg == "--firmware-out") {
      opts->firmwareOut = value;
    } else {
      return "unknown option " + arg;
    }
  }
  if (opts->count > 0 && !opts->fleetFile.empty()) return "--fleet and --count exclude each other";
  if (!opts->firmwareKey) {
    const char* fromEnvironment = std::getenv("TAVRIK_FIRMWARE_KEY");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
      opts->firmwareKey = parseFirmwareKey(fromEnvironment);
      if (!opts->firmwareKey) return "TAVRIK_FIRMWARE_KEY: expected 32 hex digits";
    }
  }
  if (!opts->firmwareOut.empty() && !opts->firmwareKey) return "--firmware-out needs a firmware key";
  return "";
}

void printFleet(const Simulator& sim, const Options& opts) {
  std::printf("tavrik-sim: %zu device(s) on %s port %u\n", sim.deviceCount(), opts.sim.address.c_str(),
              static_cast<unsigned>(sim.port()));
  for (std::size_t i = 0; i < sim.deviceCount() && !g_stop; ++i) {
    const SummaryInfo r = sim.record(i);
    const std::string model = modelName(r.typeCode());
    std::printf("  0x%08X  %-18s %s  %-15s  %s\n", r.typeCode(), model.empty() ? "(unknown)" : model.c_str(),
                r.macText().c_str(), r.ipText().c_str(), r.name().c_str());
  }
  std::fflush(stdout);
}

std::unique_ptr<FirmwareReceiver> startFirmwareListener(const FirmwareKey& key, const FirmwareReceiverOptions& options) {
  auto receiver = std::make_unique<FirmwareReceiver>(key, options);
  std::string error;
  if (!receiver->start(&error)) {
    std::fprintf(stderr, "tavrik-sim: cannot open firmware port %u: %s\n", static_cast<unsigned>(options.port),
                 error.c_str());
    return nullptr;
  }
  std::printf("tavrik-sim: hearing the firmware broadcast on port %u\n", static_cast<unsigned>(receiver->port()));
  std::fflush(stdout);
  return receiver;
}

// Once the whole file has arrived: says so and writes it to path (when
// given). True when done.
bool saveFirmwareWhenComplete(const FirmwareReceiver& receiver, const std::string& path) {
  const auto file = receiver.file();
  if (!file) return false;
  std::printf("tavrik-sim: firmware file of %zu bytes reassembled\n", file->size());
  if (!path.empty()) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file->data()), static_cast<std::streamsize>(file->size()));
    if (!out.flush()) std::fprintf(stderr, "tavrik-sim: cannot write %s\n", path.c_str());
  }
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opts;
  const std::string problem = parseOptions(argc, argv, &opts);
  if (problem == "help") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (problem == "version") {
    std::printf("tavrik-sim %s\n", kVersion);
    return 0;
  }
  if (!problem.empty()) {
    std::fprintf(stderr, "tavrik-sim: %s\n%s", problem.c_str(), kUsage);
    return 2;
  }
  Fleet fleet = opts.count > 0 ? Fleet::generated(static_cast<std::size_t>(opts.count)) : Fleet::builtIn();
  if (!opts.fleetFile.empty()) {
    const std::string error = loadFleetFile(opts.fleetFile, &fleet);
    if (!error.empty()) {
      std::fprintf(stderr, "tavrik-sim: %s\n", error.c_str());
      return 2;
    }
  }
  if (!initSocketLayer()) {
    std::fprintf(stderr, "tavrik-sim: cannot start the socket layer\n");
    return 1;
  }
  // Heard from here on: a signal while a large fleet is listed ends the list.
  if (!openStopSignal()) {
    std::fprintf(stderr, "tavrik-sim: cannot open a loopback socket to hear signals on\n");
    return 1;
  }
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  Simulator sim(std::move(fleet), opts.sim);
  std::string error;
  if (!sim.start(&error)) {
    std::fprintf(stderr, "tavrik-sim: cannot open %s port %u: %s\n", opts.sim.address.c_str(),
                 static_cast<unsigned>(opts.sim.port), error.c_str());
    return 1;
  }
  g_simulator = &sim;
  leaveStopSignalsToTheSimulator();
  printFleet(sim, opts);
  std::unique_ptr<FirmwareReceiver> firmware;
  if (opts.firmwareKey) {
    opts.firmware.address = opts.sim.address;
    firmware = startFirmwareListener(*opts.firmwareKey, opts.firmware);
    if (!firmware) return 1;
  }
  bool firmwareDone = false;
  DatagramSocket* const waitOn[] = {g_stopSignal.listener.get()};
  while (!g_stop) {
    const bool watchFirmware = firmware && !firmwareDone;
    systemSocketLayer().waitReadable(waitOn, watchFirmware ? kFirmwareCheckMs : kIdleWaitMs);
    if (watchFirmware) firmwareDone = saveFirmwareWhenComplete(*firmware, opts.firmwareOut);
  }
  std::printf("tavrik-sim: stopped after %zu request(s)\n", sim.requestCount());
  std::fflush(stdout);
  // The system closes the socket, ends the simulator's thread and takes the
  // fleet's memory back at once; stopping the thread and freeing tens of
  // thousands of devices and queued replies one by one would only hold up
  // the exit.
  std::_Exit(0);
}
