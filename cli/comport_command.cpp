#include "cli/comport_command.h"

#include <csignal>
#include <mutex>

#ifndef _WIN32
#include <pthread.h>
#include <unistd.h>
#endif

#include "cli/cli.h"
#include "core/bytes.h"

namespace tavrik::cli {

namespace {

constexpr const char* kUsage = "usage: tavrik-cli comport open --ip ADDR --port N [--link PATH]\n";

// The command line into bridge settings; "" when taken, else the reason.
std::string parseOpen(const std::vector<std::string>& args, comports::BridgeSettings* settings) {
  if (args.empty()) return "comport needs a command: open";
  if (args[0] != "open") return "unknown comport command " + args[0];
  bool hasIp = false;
  bool hasPort = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option != "--ip" && option != "--port" && option != "--link") return "unknown option " + option;
    if (i + 1 >= args.size()) return "option " + option + " needs a value";
    const std::string& value = args[++i];
    if (option == "--ip") {
      std::uint8_t bytes[4];
      if (!parseIpv4(value, bytes)) return "--ip: not an IPv4 address: " + value;
      settings->address = value;
      hasIp = true;
    } else if (option == "--port") {
      const bool digits =
          !value.empty() && value.size() <= 5 && value.find_first_not_of("0123456789") == std::string::npos;
      const int port = digits ? std::stoi(value) : 0;
      if (port < 1 || port > 65535) return "--port: expected 1 to 65535, got " + value;
      settings->port = static_cast<std::uint16_t>(port);
      hasPort = true;
    } else {
      settings->linkPath = value;
    }
  }
  if (!hasIp || !hasPort) return "comport open needs --ip ADDR and --port N";
  return "";
}

}  // namespace

#ifndef _WIN32
struct InterruptSignal::Saved {
  sigset_t previous;
  sigset_t stops;
};

InterruptSignal::InterruptSignal() : saved_(new Saved) {
  sigemptyset(&saved_->stops);
  // A closed terminal (SIGHUP) and a closed output pipe (SIGPIPE) end the
  // bridge as Ctrl-C does, so that its link is removed.
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&saved_->stops, signal);
  pthread_sigmask(SIG_BLOCK, &saved_->stops, &saved_->previous);
}

InterruptSignal::~InterruptSignal() {
  // A signal that came after the one wait() took (a closed output says so
  // on every write) must not end the program once the mask is back.
  const timespec now{0, 0};
  while (sigtimedwait(&saved_->stops, nullptr, &now) > 0) {
  }
  pthread_sigmask(SIG_SETMASK, &saved_->previous, nullptr);
  delete saved_;
}

void InterruptSignal::wait(const comports::PtyBridge&) {
  int taken = 0;
  sigwait(&saved_->stops, &taken);
}

// A failed write on another thread leaves its SIGPIPE with that thread; a
// signal to the process reaches wait().
void InterruptSignal::outputClosed() { kill(getpid(), SIGPIPE); }
#else
// No bridge starts on Windows, so nothing ever waits here.
struct InterruptSignal::Saved {};
InterruptSignal::InterruptSignal() : saved_(nullptr) {}
InterruptSignal::~InterruptSignal() = default;
void InterruptSignal::wait(const comports::PtyBridge&) {}
void InterruptSignal::outputClosed() {}
#endif

int runComportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                      StopSignal& stop) {
  comports::BridgeSettings settings;
  const std::string problem = parseOpen(args, &settings);
  if (!problem.empty()) {
    err << "tavrik-cli: " << problem << '\n' << kUsage;
    return kExitUsage;
  }
  const std::string peer = settings.address + ":" + std::to_string(settings.port);
  // The bridge's thread reports its status while this one prints the paths.
  std::mutex outMutex;
  const auto say = [&out, &outMutex, &stop](const std::string& line) {
    std::lock_guard lock(outMutex);
    out << line << std::endl;
    if (!out) stop.outputClosed();
  };
  comports::PtyBridge bridge;
  std::string error;
  const auto listener = [&say, peer](const comports::BridgeStatus& status) {
    say(peer + ": " + comports::bridgeStatusText(status));
  };
  if (!bridge.start(settings, &error, listener)) {
    err << "tavrik-cli: " << error << '\n';
    return kExitNoAnswer;
  }
  say("terminal: " + bridge.terminalPath());
  if (!settings.linkPath.empty()) say("link: " + settings.linkPath);
  stop.wait(bridge);
  bridge.stop();
  return kExitOk;
}

}  // namespace tavrik::cli
