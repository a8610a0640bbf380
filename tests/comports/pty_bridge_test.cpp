// The pseudo-terminal bridge against a TCP echo server on loopback.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <vector>

#include "comports/pty_bridge.h"
#include "echo_server.h"

namespace tavrik::comports {
namespace {

constexpr auto kPatience = std::chrono::seconds(10);

// Remembers every status the bridge reports, for a test to wait on.
class StatusLog {
 public:
  PtyBridge::StatusListener listener() {
    return [this](const BridgeStatus& s) {
      std::lock_guard lock(mutex_);
      states_.push_back(s.state);
      changed_.notify_all();
    };
  }

  // Waits until state has been reported count times in all.
  bool waitFor(BridgeState state, int count = 1) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kPatience,
                             [&] { return std::count(states_.begin(), states_.end(), state) >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<BridgeState> states_;
};

// Opens the terminal as a program would, in raw mode.
int openRaw(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY);
  if (fd < 0) return fd;
  termios raw{};
  tcgetattr(fd, &raw);
  cfmakeraw(&raw);
  tcsetattr(fd, TCSANOW, &raw);
  return fd;
}

// Reads exactly count bytes, or what came before the patience ran out.
std::vector<std::uint8_t> readBytes(int fd, std::size_t count) {
  std::vector<std::uint8_t> got;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (got.size() < count && std::chrono::steady_clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    std::uint8_t buffer[512];
    const ssize_t n = read(fd, buffer, std::min(sizeof(buffer), count - got.size()));
    if (n > 0) got.insert(got.end(), buffer, buffer + n);
  }
  return got;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  return write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

BridgeSettings toServer(std::uint16_t port) {
  BridgeSettings settings;
  settings.address = "127.0.0.1";
  settings.port = port;
  settings.retryDelayMs = 50;
  return settings;
}

// A bridge connected to an echo server, its terminal opened as a program would.
class ConnectedBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(server.port(), 0);
    std::string error;
    ASSERT_TRUE(bridge.start(toServer(server.port()), &error, log.listener())) << error;
    ASSERT_TRUE(log.waitFor(BridgeState::kConnected));
    fd = openRaw(bridge.terminalPath());
    ASSERT_GE(fd, 0);
  }
  void TearDown() override {
    if (fd >= 0) close(fd);
  }

  test::EchoServer server;
  StatusLog log;
  PtyBridge bridge;
  int fd = -1;
};

TEST_F(ConnectedBridge, EveryByteValueComesBackUnchanged) {
  std::vector<std::uint8_t> all(256);
  std::iota(all.begin(), all.end(), 0);
  // Twice, so that bytes that a terminal would treat as line controls
  // (CR, LF, ^C, ^D, ^S, DEL) pass in both directions and in any position.
  std::vector<std::uint8_t> sent = all;
  sent.insert(sent.end(), all.rbegin(), all.rend());
  ASSERT_TRUE(writeAll(fd, sent));
  EXPECT_EQ(readBytes(fd, sent.size()), sent);
  bridge.stop();
  EXPECT_EQ(bridge.status().state, BridgeState::kStopped);
}

TEST_F(ConnectedBridge, AServerThatClosesIsReconnected) {
  // One round trip first: the server has taken the connection it is to drop.
  const std::vector<std::uint8_t> first = {'1'};
  ASSERT_TRUE(writeAll(fd, first));
  ASSERT_EQ(readBytes(fd, first.size()), first);
  server.dropClients();
  ASSERT_TRUE(log.waitFor(BridgeState::kLost));
  ASSERT_TRUE(log.waitFor(BridgeState::kConnected, 2));
  const std::vector<std::uint8_t> hello = {'h', 'e', 'l', 'l', 'o', 0x00, 0xFF};
  ASSERT_TRUE(writeAll(fd, hello));
  EXPECT_EQ(readBytes(fd, hello.size()), hello);
}

TEST(PtyBridge, ARefusedConnectionIsReportedAndWhatWaitsIsSentOnceItConnects) {
  test::EchoServer server(false);
  StatusLog log;
  PtyBridge bridge;
  std::string error;
  ASSERT_TRUE(bridge.start(toServer(server.port()), &error, log.listener())) << error;
  ASSERT_TRUE(log.waitFor(BridgeState::kRefused));
  EXPECT_EQ(bridgeStatusText(bridge.status()), "connection refused, retrying");
  const int fd = openRaw(bridge.terminalPath());
  ASSERT_GE(fd, 0);
  const std::vector<std::uint8_t> early = {'e', 'a', 'r', 'l', 'y', '\r', '\n'};
  ASSERT_TRUE(writeAll(fd, early));
  server.startListening();
  ASSERT_TRUE(log.waitFor(BridgeState::kConnected));
  EXPECT_EQ(readBytes(fd, early.size()), early);
  close(fd);
}

TEST(PtyBridge, StopsPromptlyWhileWaitingToRetry) {
  test::EchoServer server(false);
  StatusLog log;
  BridgeSettings settings = toServer(server.port());
  settings.retryDelayMs = 60'000;
  PtyBridge bridge;
  std::string error;
  ASSERT_TRUE(bridge.start(settings, &error, log.listener())) << error;
  ASSERT_TRUE(log.waitFor(BridgeState::kRefused));
  bridge.stop();
  EXPECT_EQ(bridge.status().state, BridgeState::kStopped);
  bridge.stop();  // a second stop does nothing
}

TEST(PtyBridge, TheLinkLeadsToTheTerminalAndGoesWithTheBridge) {
  const auto folder = std::filesystem::temp_directory_path() / ("tavrik-bridge-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string link = (folder / "ttyCOM5").string();
  test::EchoServer server;
  {
    PtyBridge bridge;
    BridgeSettings settings = toServer(server.port());
    settings.linkPath = link;
    std::string error;
    ASSERT_TRUE(bridge.start(settings, &error)) << error;
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), bridge.terminalPath());
    EXPECT_EQ(bridge.linkPath(), link);
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link)));

  // A file the user keeps under that name is never replaced.
  std::ofstream(link) << "keep me";
  PtyBridge refused;
  BridgeSettings settings = toServer(server.port());
  settings.linkPath = link;
  std::string error;
  EXPECT_FALSE(refused.start(settings, &error));
  EXPECT_EQ(error, link + " exists and is not a link this program left to a terminal that is gone; it is left alone");
  std::ifstream kept(link);
  std::string text;
  std::getline(kept, text);
  EXPECT_EQ(text, "keep me");
  std::filesystem::remove_all(folder);
}

TEST(PtyBridge, RefusesAnAddressThatIsNoAddress) {
  PtyBridge bridge;
  BridgeSettings settings = toServer(1);
  settings.address = "192.168.1";
  std::string error;
  EXPECT_FALSE(bridge.start(settings, &error));
  EXPECT_EQ(error, "not an IPv4 address: 192.168.1");
}

TEST(PtyBridge, DefaultLinkLivesInTheRuntimeFolder) {
  const auto folder = std::filesystem::temp_directory_path() / ("tavrik-runtime-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string before = saved != nullptr ? saved : "";
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  EXPECT_EQ(defaultLinkPath(5), (folder / "tavrik" / "ttyCOM5").string());
  EXPECT_EQ(std::filesystem::status(folder / "tavrik").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(defaultLinkPath(5), "");
  if (saved != nullptr) setenv("XDG_RUNTIME_DIR", before.c_str(), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tavrik::comports

#else  // _WIN32

#include <gtest/gtest.h>

// Pseudo-terminals are a POSIX facility: on Windows the bridge only says it
// is unavailable, and these tests have nothing to drive.
TEST(PtyBridge, NeedsPseudoTerminals) { GTEST_SKIP() << "no pseudo-terminals on Windows"; }

#endif  // _WIN32
