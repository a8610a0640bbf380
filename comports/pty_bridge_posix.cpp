/*
 * Runs the bridge on one worker thread whose poll loop watches a wake pipe, the pseudo-terminal's
 * master side and a non-blocking TCP socket. Bytes move in chunks of up to 4096 through two
 * Pending buffers, one per direction. Each side is polled for reading only while the buffer it
 * fills is empty. A connection failure closes the socket and sets a retry time, and the loop
 * reconnects once that time passes. The status is shared under a mutex; the socket and buffers
 * belong to the thread between start() and stop().
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "comports/pty_bridge.h"
#include "comports/terminal_link.h"

namespace tavrik::comports {

namespace {

using Clock = std::chrono::steady_clock;
// Largest single read from either side.
constexpr std::size_t kChunkBytes = 4096;

void closeFd(int& fd) {
  if (fd >= 0) close(fd);
  // The descriptor is -1 afterwards, so a second call does nothing.
  fd = -1;
}

// Programs the workbench starts (the browser) must not hold the terminal or the connection.
bool setCloseOnExec(int fd) {
  const int flags = fcntl(fd, F_GETFD);
  return flags >= 0 && fcntl(fd, F_SETFD, flags | FD_CLOEXEC) == 0;
}

bool setNonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

// Reads errno at the time of the call, so it must follow the failing call directly.
std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Bytes read from one side and not yet written to the other.
struct Pending {
  std::vector<std::uint8_t> bytes;
  std::size_t sent = 0;

  // sent counts the bytes already written out; the buffer is empty once that reaches its size.
  bool empty() const { return sent >= bytes.size(); }
  void take(const std::uint8_t* data, std::size_t length) {
    // Replaces whatever the buffer held and starts the count again.
    bytes.assign(data, data + length);
    sent = 0;
  }
};

// The pseudo-terminal pair. The bridge keeps the terminal side open too, so
// that the master side does not report a hang-up each time a program closes it.
struct Terminal {
  int master = -1;
  int keeper = -1;
  std::string path;

  bool open(std::string* error) {
    // O_NOCTTY keeps the pseudo-terminal from becoming the process's controlling terminal.
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) return fail(systemError("cannot open a pseudo-terminal"), error);
    // A non-blocking master lets the loop's reads and writes return at once.
    if (grantpt(master) != 0 || unlockpt(master) != 0 || !setNonBlocking(master) || !setCloseOnExec(master))
      return fail(systemError("cannot prepare the pseudo-terminal"), error);
    const char* name = ptsname(master);
    if (name == nullptr) return fail(systemError("cannot name the pseudo-terminal"), error);
    path = name;
    // The keeper holds the terminal side open. Raw mode is set through it: no echo and no line
    // editing, so bytes pass through unchanged.
    keeper = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (keeper < 0) return fail(systemError("cannot open " + path), error);
    termios raw{};
    if (tcgetattr(keeper, &raw) != 0) return fail(systemError("cannot read the terminal's mode"), error);
    cfmakeraw(&raw);
    if (tcsetattr(keeper, TCSANOW, &raw) != 0) return fail(systemError("cannot set raw mode"), error);
    return true;
  }

  // Every failure in open() ends here, closing whatever was opened so far.
  bool fail(const std::string& reason, std::string* error) {
    *error = reason;
    closeAll();
    return false;
  }

  void closeAll() {
    closeFd(keeper);
    closeFd(master);
  }
};

}  // namespace

struct PtyBridge::Impl {
  BridgeSettings settings;
  StatusListener listener;
  Terminal terminal;
  // stop() writes a byte to wake[1]; the thread polls wake[0] and returns once it is readable.
  std::array<int, 2> wake{-1, -1};
  std::thread thread;

  mutable std::mutex mutex;
  BridgeStatus status;  // guarded by mutex

  // Owned by the bridge's thread while it runs.
  int socket = -1;
  bool connected = false;
  // The default time point lies in the past, so the first connection attempt starts at once.
  Clock::time_point retryAt{};
  Pending toDevice;
  Pending toTerminal;

  void setStatus(BridgeState state, std::string detail = {}) {
    BridgeStatus now{state, std::move(detail)};
    {
      std::lock_guard lock(mutex);
      status = now;
    }
    // The listener is called outside the lock, so it can call status() without deadlocking.
    if (listener) listener(now);
  }

  void run();
  void beginConnect();
  void finishConnect();
  void dropConnection(BridgeState state, std::string detail);
  bool pumpTerminalToBuffer();
  bool pumpBufferToDevice();
  bool pumpDeviceToBuffer();
  void pumpBufferToTerminal();
  int pollTimeoutMs() const;
};

void PtyBridge::Impl::beginConnect() {
  setStatus(BridgeState::kConnecting);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(settings.port);
  // start() has already checked the address, so the result is not checked again here.
  inet_pton(AF_INET, settings.address.c_str(), &to.sin_addr);
  socket = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket < 0 || !setNonBlocking(socket) || !setCloseOnExec(socket)) {
    dropConnection(BridgeState::kFailed, std::strerror(errno));
    return;
  }
  // A non-blocking connect rarely finishes at once. On EINPROGRESS the socket stays open with
  // connected false, and the loop waits for POLLOUT before finishConnect.
  if (connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof(to)) == 0) {
    connected = true;
    setStatus(BridgeState::kConnected);
  } else if (errno != EINPROGRESS) {
    dropConnection(errno == ECONNREFUSED ? BridgeState::kRefused : BridgeState::kFailed, std::strerror(errno));
  }
}

void PtyBridge::Impl::finishConnect() {
  int problem = 0;
  socklen_t length = sizeof(problem);
  // SO_ERROR gives the outcome of the pending connect: 0 on success, else the errno it failed
  // with.
  if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &problem, &length) != 0) problem = errno;
  if (problem == 0) {
    connected = true;
    setStatus(BridgeState::kConnected);
    return;
  }
  dropConnection(problem == ECONNREFUSED ? BridgeState::kRefused : BridgeState::kFailed, std::strerror(problem));
}

void PtyBridge::Impl::dropConnection(BridgeState state, std::string detail) {
  closeFd(socket);
  connected = false;
  // pollTimeoutMs wakes the loop at retryAt, for example 1000 ms after the drop with the default
  // delay.
  retryAt = Clock::now() + std::chrono::milliseconds(settings.retryDelayMs);
  // A refused connection carries no detail, so its status text never shows a reason.
  setStatus(state, state == BridgeState::kRefused ? std::string() : std::move(detail));
}

// Reads what a program wrote to the terminal; false when nothing came.
bool PtyBridge::Impl::pumpTerminalToBuffer() {
  std::uint8_t chunk[kChunkBytes];
  const ssize_t n = read(terminal.master, chunk, sizeof(chunk));
  // End of file and errors both count as nothing read; the loop polls again.
  if (n <= 0) return false;
  toDevice.take(chunk, static_cast<std::size_t>(n));
  return true;
}

bool PtyBridge::Impl::pumpBufferToDevice() {
  const ssize_t n = send(socket, toDevice.bytes.data() + toDevice.sent, toDevice.bytes.size() - toDevice.sent,
                         MSG_NOSIGNAL);
  if (n >= 0) {
    // A partial send leaves the rest for the next POLLOUT.
    toDevice.sent += static_cast<std::size_t>(n);
    return true;
  }
  if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
  dropConnection(BridgeState::kLost, std::strerror(errno));
  return false;
}

bool PtyBridge::Impl::pumpDeviceToBuffer() {
  std::uint8_t chunk[kChunkBytes];
  const ssize_t n = recv(socket, chunk, sizeof(chunk), 0);
  if (n > 0) {
    toTerminal.take(chunk, static_cast<std::size_t>(n));
    return true;
  }
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return true;
  // recv returns 0 when the device has closed its end of the connection.
  dropConnection(BridgeState::kLost, n == 0 ? "closed by the device" : std::strerror(errno));
  return false;
}

void PtyBridge::Impl::pumpBufferToTerminal() {
  const ssize_t n = write(terminal.master, toTerminal.bytes.data() + toTerminal.sent,
                          toTerminal.bytes.size() - toTerminal.sent);
  // A short or failed write leaves the bytes for the next POLLOUT; a terminal error never drops
  // the connection.
  if (n > 0) toTerminal.sent += static_cast<std::size_t>(n);
}

int PtyBridge::Impl::pollTimeoutMs() const {
  // While a socket exists, whether connecting or connected, poll waits with no timeout; only a
  // socket event, a terminal event or the wake pipe ends the wait.
  if (socket >= 0) return -1;
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(retryAt - Clock::now()).count();
  // Without a socket, poll sleeps until retryAt, or returns at once when the retry is already due.
  return left > 0 ? static_cast<int>(left) : 0;
}

void PtyBridge::Impl::run() {
  enum { kWake, kTerminal, kSocket };
  for (;;) {
    if (socket < 0 && Clock::now() >= retryAt) beginConnect();
    // poll ignores entries whose fd is negative, which covers the socket while it is -1.
    pollfd fds[3] = {{wake[0], POLLIN, 0}, {terminal.master, 0, 0}, {socket, 0, 0}};
    // A side is read only once what it gave last has been passed on: the
    // kernel's buffers then hold back the writer instead of bytes being dropped.
    if (connected && toDevice.empty()) fds[kTerminal].events |= POLLIN;
    if (!toTerminal.empty()) fds[kTerminal].events |= POLLOUT;
    // A pending connect is watched only for writability, which signals that it has completed.
    if (socket >= 0 && !connected) fds[kSocket].events = POLLOUT;
    if (connected && toTerminal.empty()) fds[kSocket].events |= POLLIN;
    if (connected && !toDevice.empty()) fds[kSocket].events |= POLLOUT;
    // A side with nothing to wait for is left out, so that a hang-up it
    // reports cannot spin the loop before its turn comes.
    for (auto& fd : fds)
      if (fd.events == 0) fd.fd = -1;
    // A poll error other than EINTR ends the thread, and the status stays whatever it was last set
    // to.
    if (poll(fds, 3, pollTimeoutMs()) < 0 && errno != EINTR) return;
    // Any event on the wake pipe, data or hang-up, ends the loop.
    if (fds[kWake].revents != 0) return;
    if (fds[kTerminal].revents & POLLOUT) pumpBufferToTerminal();
    if (fds[kTerminal].revents & POLLIN) pumpTerminalToBuffer();
    const short ready = fds[kSocket].revents;
    // With no socket event the loop goes back to the top, where a due reconnect starts.
    if (ready == 0) continue;
    if (!connected) {
      // Any event on a connecting socket, success or error, settles the connect.
      finishConnect();
      continue;
    }
    // POLLHUP and POLLERR also go through recv, so the real reason reaches dropConnection. After a
    // drop the socket is closed, and the send is skipped.
    if ((ready & (POLLIN | POLLHUP | POLLERR)) && !pumpDeviceToBuffer()) continue;
    if (!toDevice.empty() && (ready & POLLOUT)) pumpBufferToDevice();
  }
}

PtyBridge::PtyBridge() : impl_(std::make_unique<Impl>()) {}

PtyBridge::~PtyBridge() { stop(); }

bool PtyBridge::start(const BridgeSettings& settings, std::string* error, StatusListener listener) {
  Impl& b = *impl_;
  in_addr parsed{};
  // The address is checked once here, so the thread's inet_pton always has a valid address.
  if (inet_pton(AF_INET, settings.address.c_str(), &parsed) != 1) {
    *error = "not an IPv4 address: " + settings.address;
    return false;
  }
  if (!b.terminal.open(error)) return false;
  if (!settings.linkPath.empty() && !placeTerminalLink(settings.linkPath, b.terminal.path, error)) {
    // A failed link closes the terminal again, leaving nothing behind.
    b.terminal.closeAll();
    return false;
  }
  if (pipe(b.wake.data()) != 0 || !setCloseOnExec(b.wake[0]) || !setCloseOnExec(b.wake[1])) {
    *error = systemError("cannot start the bridge");
    closeFd(b.wake[0]);
    closeFd(b.wake[1]);
    // Undoes the earlier steps in reverse order: the pipe, then the link, then the terminal.
    removeTerminalLink(settings.linkPath, b.terminal.path);
    b.terminal.closeAll();
    return false;
  }
  b.settings = settings;
  b.listener = std::move(listener);
  // The thread holds Impl by reference. impl_ outlives the thread because the destructor calls
  // stop(), which joins it.
  b.thread = std::thread([&b] { b.run(); });
  return true;
}

void PtyBridge::stop() {
  Impl& b = *impl_;
  // Never started, a failed start or an earlier stop leaves no joinable thread, so the call
  // returns at once.
  if (!b.thread.joinable()) return;
  const char byte = 0;
  // The byte's value does not matter; any readable event on wake[0] ends run().
  [[maybe_unused]] const ssize_t written = write(b.wake[1], &byte, 1);
  b.thread.join();
  // The socket and flags are touched only after join, once the thread no longer owns them.
  closeFd(b.socket);
  b.connected = false;
  removeTerminalLink(b.settings.linkPath, b.terminal.path);
  b.terminal.closeAll();
  closeFd(b.wake[0]);
  closeFd(b.wake[1]);
  // This last status reaches the listener on the thread calling stop(), not on the bridge's
  // thread.
  b.setStatus(BridgeState::kStopped);
}

std::string PtyBridge::terminalPath() const { return impl_->terminal.path; }
// The link path from the settings, which may be empty; it is set only once start() has succeeded.
std::string PtyBridge::linkPath() const { return impl_->settings.linkPath; }

BridgeStatus PtyBridge::status() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->status;
}

}  // namespace tavrik::comports
