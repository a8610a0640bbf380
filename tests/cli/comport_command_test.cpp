// tavrik-cli comport open: its command line, and a run against an echo
// server on loopback that ends when told to.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "cli/cli.h"
#include "cli/comport_command.h"
#include "comports/echo_server.h"
#include "temp_folder.h"

namespace tavrik::cli {
namespace {

class NeverWaited : public StopSignal {
 public:
  void wait(const comports::PtyBridge&) override { ADD_FAILURE() << "the bridge should not have started"; }
};

TEST(ComportCommand, RefusesABadCommandLine) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, "comport needs a command: open"},
      {{"close"}, "unknown comport command close"},
      {{"open", "--port", "4001"}, "comport open needs --ip ADDR and --port N"},
      {{"open", "--ip", "10.0.0.1"}, "comport open needs --ip ADDR and --port N"},
      {{"open", "--ip", "10.0.0", "--port", "1"}, "--ip: not an IPv4 address: 10.0.0"},
      {{"open", "--ip", "10.0.0.1", "--port", "0"}, "--port: expected 1 to 65535, got 0"},
      {{"open", "--ip", "10.0.0.1", "--port", "65536"}, "--port: expected 1 to 65535, got 65536"},
      {{"open", "--ip", "10.0.0.1", "--port", "-5"}, "--port: expected 1 to 65535, got -5"},
      {{"open", "--ip", "10.0.0.1", "--port"}, "option --port needs a value"},
      {{"open", "--baud", "9600"}, "unknown option --baud"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, err;
    NeverWaited never;
    EXPECT_EQ(runComportCommand(c.args, out, err, never), kExitUsage) << c.message;
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), std::string("tavrik-cli: ") + c.message);
  }
}

// Writes through the terminal once the bridge is connected, reads the
// echo back, and then lets the command stop.
class EchoOnce : public StopSignal {
 public:
  std::string echoed;

  void wait(const comports::PtyBridge& bridge) override {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (bridge.status().state != comports::BridgeState::kConnected && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int fd = open(bridge.terminalPath().c_str(), O_RDWR | O_NOCTTY);
    if (fd < 0) return;
    termios raw{};
    tcgetattr(fd, &raw);
    cfmakeraw(&raw);
    tcsetattr(fd, TCSANOW, &raw);
    const std::string sent = "ping\r\n";
    if (write(fd, sent.data(), sent.size()) == static_cast<ssize_t>(sent.size())) {
      while (echoed.size() < sent.size() && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        char buffer[16];
        if (poll(&p, 1, 100) > 0) {
          const ssize_t n = read(fd, buffer, sizeof(buffer));
          if (n > 0) echoed.append(buffer, static_cast<std::size_t>(n));
        }
      }
    }
    close(fd);
  }
};

TEST(ComportCommand, BridgesUntilStoppedAndSaysWhatItDoes) {
  comports::test::EchoServer server;
  std::ostringstream out, err;
  EchoOnce stop;
  const std::string port = std::to_string(server.port());
  EXPECT_EQ(runComportCommand({"open", "--ip", "127.0.0.1", "--port", port}, out, err, stop), kExitOk);
  EXPECT_EQ(stop.echoed, "ping\r\n");
  const std::string text = out.str();
  EXPECT_NE(text.find("terminal: /dev/pts/"), std::string::npos) << text;
  EXPECT_NE(text.find("127.0.0.1:" + port + ": connected\n"), std::string::npos) << text;
  EXPECT_NE(text.find("127.0.0.1:" + port + ": closed\n"), std::string::npos) << text;
  EXPECT_EQ(err.str(), "");
}

TEST(ComportCommand, IsReachedFromTheCommandLineAndListedInItsUsage) {
  std::ostringstream out, err;
  EXPECT_EQ(runCli({"comport", "open", "--ip", "1.2.3"}, out, err), kExitUsage);
  EXPECT_NE(err.str().find("--ip: not an IPv4 address: 1.2.3"), std::string::npos);
  std::ostringstream help, none;
  runCli({"--help"}, help, none);
  EXPECT_NE(help.str().find("comport open --ip ADDR --port N [--link PATH]"), std::string::npos);
}

// A closed terminal, a closed output pipe (said by the signal or by a
// failed write on any thread) end the bridge as Ctrl-C does, so that its
// link is removed; none of them ends the program on its own.
TEST(InterruptSignal, HangUpAndAClosedOutputStopTheBridgeAsCtrlCDoes) {
  const tavrik::test::HangGuard guard;  // a signal that is not taken fails the test instead of hanging it
  const comports::PtyBridge bridge;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    InterruptSignal interrupt;
    ::kill(::getpid(), signal);
    interrupt.wait(bridge);
  }
  InterruptSignal interrupt;
  std::thread writer([&interrupt] { interrupt.outputClosed(); });
  interrupt.wait(bridge);
  writer.join();
  interrupt.outputClosed();  // said again: taken when the signal ends, not fatal
}

}  // namespace
}  // namespace tavrik::cli

#else  // _WIN32

#include <gtest/gtest.h>

// Pseudo-terminals are a POSIX facility: on Windows the bridge only says it
// is unavailable, and these tests have nothing to drive.
TEST(ComportCommand, NeedsPseudoTerminals) { GTEST_SKIP() << "no pseudo-terminals on Windows"; }

#endif  // _WIN32
