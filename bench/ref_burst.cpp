// Raw reference: a one-burst source. Answers the first search request it
// hears with COUNT search replies from as many made-up devices, spread
// evenly over SPREAD_MS, then exits. Prints its port first.
//   ref_burst COUNT SPREAD_MS
#include <stdlib.h>
#include <unistd.h>

#include "ref_common.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: ref_burst COUNT SPREAD_MS\n");
    return 2;
  }
  const size_t count = strtoul(argv[1], nullptr, 10);
  const double spreadUs = atof(argv[2]) * 1000;
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_in self = ref::loopback(0);
  if (bind(fd, (sockaddr*)&self, sizeof self) != 0) return 1;
  printf("%u\n", ref::boundPort(fd));
  fflush(stdout);
  uint8_t request[2048];
  sockaddr_in from;
  socklen_t fromLength;
  do {
    fromLength = sizeof from;
  } while (recvfrom(fd, request, sizeof request, 0, (sockaddr*)&from, &fromLength) < 1 || request[0] != 0x01);
  uint8_t reply[ref::kReply];
  const double start = ref::nowUs();
  for (size_t i = 0; i < count; ++i) {
    // Paced: reply i is not sent before its share of the spread has passed.
    while (ref::nowUs() - start < spreadUs * (double)i / (double)count) {
    }
    ref::searchReply(i, reply);
    sendto(fd, reply, sizeof reply, 0, (sockaddr*)&from, fromLength);
  }
  fprintf(stderr, "ref_burst: %zu replies in %.1f ms\n", count, (ref::nowUs() - start) / 1000);
  return 0;
}
