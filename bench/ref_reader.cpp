// Raw reference: a recvmmsg reader. Sends one search request to the device
// port on loopback, then for MS milliseconds reads replies 64 at a time into
// fixed buffers, keeps each MAC's first record and at the end prints one
// line per device. The count goes to stderr.
//   ref_reader DEVICE_PORT MS
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "ref_common.h"

namespace {

constexpr size_t kBatch = 64;
constexpr size_t kSlot = 256;

// Open addressing over 48-bit MACs (0 never occurs: the top byte is 0x02).
struct MacSet {
  std::vector<uint64_t> slots = std::vector<uint64_t>(1 << 17);
  bool insert(uint64_t mac) {
    size_t i = (mac * 0x9E3779B97F4A7C15ull) >> 47;
    while (slots[i] != 0) {
      if (slots[i] == mac) return false;
      i = (i + 1) & (slots.size() - 1);
    }
    slots[i] = mac;
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: ref_reader DEVICE_PORT MS\n");
    return 2;
  }
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  const int buffer = 8 * 1024 * 1024;  // what the workbench's search asks for
  setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
  sockaddr_in self = ref::loopback(0);
  if (bind(fd, (sockaddr*)&self, sizeof self) != 0) return 1;
  sockaddr_in device = ref::loopback((uint16_t)atoi(argv[1]));
  const uint8_t request[8] = {0x01, 0x00, 0x00, 0x08, 0, 0, 0, 0};
  sendto(fd, request, sizeof request, 0, (sockaddr*)&device, sizeof device);

  static uint8_t slots[kBatch][kSlot];
  iovec vectors[kBatch];
  mmsghdr messages[kBatch];
  for (size_t i = 0; i < kBatch; ++i) {
    vectors[i] = {slots[i], kSlot};
    memset(&messages[i], 0, sizeof messages[i]);
    messages[i].msg_hdr.msg_iov = &vectors[i];
    messages[i].msg_hdr.msg_iovlen = 1;
  }
  MacSet heard;
  std::vector<uint8_t> records;
  const double end = ref::nowUs() + atof(argv[2]) * 1000;
  for (double now = ref::nowUs(); now < end; now = ref::nowUs()) {
    pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, (int)((end - now) / 1000) + 1) <= 0) continue;
    for (;;) {
      const int n = recvmmsg(fd, messages, kBatch, 0, nullptr);
      for (int i = 0; i < n; ++i) {
        const uint8_t* d = slots[i];
        if (messages[i].msg_len < 1 || d[0] != 0x81 || d[2] != 0 || d[3] != 24) continue;
        uint64_t mac = 0;
        for (int b = 0; b < 6; ++b) mac = (mac << 8) | d[ref::kHeader + 6 + b];
        if (heard.insert(mac)) records.insert(records.end(), d + ref::kHeader, d + ref::kReply);
      }
      if (n < (int)kBatch) break;
    }
  }
  const size_t found = records.size() / ref::kRecord;
  for (size_t i = 0; i < found; ++i) {
    const uint8_t* r = &records[i * ref::kRecord];
    printf("%zu  %02X:%02X:%02X:%02X:%02X:%02X  %u.%u.%u.%u  %.32s\n", i + 1, r[6], r[7], r[8], r[9], r[10], r[11],
           r[12], r[13], r[14], r[15], (const char*)r + 16);
  }
  fprintf(stderr, "ref_reader: %zu devices\n", found);
  return 0;
}
