// Raw reference: a bare sendto loop. Sends BYTES in 1024-byte datagrams to
// a discard port on loopback as fast as the system takes them, the way a
// firmware file goes out once.
//   ref_sendto BYTES PORT
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "ref_common.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: ref_sendto BYTES PORT\n");
    return 2;
  }
  const size_t bytes = strtoul(argv[1], nullptr, 10);
  const sockaddr_in to = ref::loopback((uint16_t)atoi(argv[2]));
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  std::vector<uint8_t> packet(1024, 0x5A);
  for (size_t sent = 0; sent < bytes; sent += packet.size())
    sendto(fd, packet.data(), packet.size(), 0, (const sockaddr*)&to, sizeof to);
  return 0;
}
