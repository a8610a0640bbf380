// Raw reference: a fresh-socket client. ROUNDS device queries (opcode 2)
// for the device with KEY (24 hex digits) at the responder on loopback port
// PORT, each on a socket of its own made as an exchange needs it
// (broadcasting, bound to the interface), and prints the median in
// microseconds.
//   ref_client PORT KEY ROUNDS
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "ref_common.h"

namespace {

uint16_t crc16Modbus(const uint8_t* data, size_t n) {
  uint16_t crc = 0xFFFF;
  for (size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    for (int b = 0; b < 8; ++b) crc = (crc & 1) ? (uint16_t)((crc >> 1) ^ 0xA001) : (uint16_t)(crc >> 1);
  }
  return crc;
}

// One exchange; true when a 96-byte answer came within a second.
bool exchange(const uint8_t* request, size_t length, const sockaddr_in& to) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  sockaddr_in self = ref::loopback(0);
  bind(fd, (sockaddr*)&self, sizeof self);
  sendto(fd, request, length, 0, (const sockaddr*)&to, sizeof to);
  pollfd p = {fd, POLLIN, 0};
  uint8_t reply[256];
  const bool ok = poll(&p, 1, 1000) == 1 && recv(fd, reply, sizeof reply, 0) == (ssize_t)ref::kReply;
  close(fd);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 || strlen(argv[2]) != 24) {
    fprintf(stderr, "usage: ref_client PORT KEY ROUNDS\n");
    return 2;
  }
  uint8_t request[24] = {0x02, 0x00, 0x00, 24};
  for (int i = 0; i < 12; ++i) {
    const char pair[3] = {argv[2][2 * i], argv[2][2 * i + 1], 0};
    request[8 + i] = (uint8_t)strtoul(pair, nullptr, 16);
  }
  const uint16_t check = crc16Modbus(request, 20);
  request[20] = (uint8_t)(check >> 8);
  request[21] = (uint8_t)check;
  const sockaddr_in to = ref::loopback((uint16_t)atoi(argv[1]));
  std::vector<double> times;
  const int rounds = atoi(argv[3]);
  for (int i = 0; i < rounds; ++i) {
    const double start = ref::nowUs();
    if (exchange(request, sizeof request, to)) times.push_back(ref::nowUs() - start);
  }
  if (times.empty()) return 1;
  std::sort(times.begin(), times.end());
  printf("%.1f\n", times[times.size() / 2]);
  return 0;
}
