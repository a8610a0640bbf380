// Raw reference: a bare sendto loop. Sends a file of BYTES to a discard port
// on loopback the way a firmware file goes out once: one 272-byte datagram
// per 256 bytes of the file, as fast as the system takes them.
//   ref_sendto BYTES PORT
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "ref_common.h"

namespace {

constexpr size_t kBlockData = 256;
constexpr size_t kPacket = 272;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: ref_sendto BYTES PORT\n");
    return 2;
  }
  const size_t bytes = strtoul(argv[1], nullptr, 10);
  const sockaddr_in to = ref::loopback((uint16_t)atoi(argv[2]));
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  std::vector<uint8_t> packet(kPacket, 0x5A);
  for (size_t sent = 0; sent < bytes; sent += kBlockData)
    sendto(fd, packet.data(), packet.size(), 0, (const sockaddr*)&to, sizeof to);
  return 0;
}
