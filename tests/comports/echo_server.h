#pragma once
// A TCP echo server on 127.0.0.1 with a system-chosen port, on its own
// thread: what a device server in TCP server mode looks like to the bridge.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace tavrik::comports::test {

class EchoServer {
 public:
  // Bound at once; while not listening, connections to it are refused.
  explicit EchoServer(bool listening = true) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || pipe(wake_) != 0)
      return;
    port_ = ntohs(address.sin_port);
    if (listening) startListening();
  }

  void startListening() {
    if (listen(listener_, 4) == 0) thread_ = std::thread([this] { run(); });
  }

  ~EchoServer() {
    command(kStop);
    if (thread_.joinable()) thread_.join();
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
  }

  std::uint16_t port() const { return port_; }

  // Closes the connections it has, as a device does when it restarts.
  void dropClients() { command(kDrop); }

 private:
  static constexpr char kStop = 's';
  static constexpr char kDrop = 'd';

  void command(char c) {
    if (wake_[1] >= 0) [[maybe_unused]] auto n = write(wake_[1], &c, 1);
  }

  void run() {
    std::vector<int> clients;
    for (;;) {
      std::vector<pollfd> fds = {{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
      for (int c : clients) fds.push_back({c, POLLIN, 0});
      if (poll(fds.data(), fds.size(), -1) < 0) break;
      if (fds[0].revents != 0) {
        char c = 0;
        if (read(wake_[0], &c, 1) != 1 || c == kStop) break;
        for (int client : clients) close(client);
        clients.clear();
        continue;
      }
      if (fds[1].revents != 0) {
        clients.push_back(accept(listener_, nullptr, nullptr));
      }
      for (std::size_t i = 2; i < fds.size(); ++i) {
        if (fds[i].revents == 0) continue;
        std::uint8_t buffer[4096];
        const ssize_t n = read(fds[i].fd, buffer, sizeof(buffer));
        if (n <= 0) {
          close(fds[i].fd);
          std::erase(clients, fds[i].fd);
          continue;
        }
        for (ssize_t sent = 0; sent < n;) {
          const ssize_t w = write(fds[i].fd, buffer + sent, static_cast<std::size_t>(n - sent));
          if (w <= 0) break;
          sent += w;
        }
      }
    }
    for (int client : clients) close(client);
  }

  int listener_ = -1;
  int wake_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  std::thread thread_;
};

}  // namespace tavrik::comports::test
