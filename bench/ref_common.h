// What the raw references share: the device record they play, the search
// request and reply framing, and a monotonic clock. Plain C library calls
// only, so that each reference shows what the bare system costs.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>

namespace ref {

constexpr size_t kHeader = 8;
constexpr size_t kRecord = 88;
constexpr size_t kReply = kHeader + kRecord;

inline double nowUs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Device i's search reply: an eight-port node with MAC 02:54:57:00:hi:lo,
// address 10.8.hi.lo and the key bytes of a generated fleet.
inline void searchReply(size_t i, uint8_t* out) {
  memset(out, 0, kReply);
  out[0] = 0x81;
  out[3] = 24;
  uint8_t* r = out + kHeader;
  const uint32_t type = 0x90000008;
  memcpy(r, &type, 4);  // little-endian on the machines measured
  const uint8_t hi = (uint8_t)((i + 1) >> 8), lo = (uint8_t)(i + 1);
  r[5] = lo;
  const uint8_t mac[6] = {0x02, 0x54, 0x57, 0x00, hi, lo};
  memcpy(r + 6, mac, 6);
  const uint8_t ip[4] = {10, 8, hi, lo};
  memcpy(r + 12, ip, 4);
  snprintf((char*)r + 16, 32, "Node-%zu", i + 1);
}

inline sockaddr_in loopback(uint16_t port) {
  sockaddr_in a;
  memset(&a, 0, sizeof a);
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

inline uint16_t boundPort(int fd) {
  sockaddr_in a;
  socklen_t n = sizeof a;
  getsockname(fd, (sockaddr*)&a, &n);
  return ntohs(a.sin_port);
}

}  // namespace ref
