// Raw reference: a minimal responder. Holds COUNT device records, answers
// every search request with all of them at once and a device query (opcode
// 2, 24 bytes) carrying one of their keys with that device's record. Exits
// on SIGTERM or SIGINT, even in the middle of a burst. Prints its port first.
//   ref_responder COUNT
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "ref_common.h"

namespace {

volatile sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

constexpr size_t kKeyOffset = 8;
constexpr size_t kKeySize = 12;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: ref_responder COUNT\n");
    return 2;
  }
  const size_t count = strtoul(argv[1], nullptr, 10);
  std::vector<uint8_t> replies(count * ref::kReply);
  for (size_t i = 0; i < count; ++i) ref::searchReply(i, &replies[i * ref::kReply]);

  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = onSignal;  // no SA_RESTART: a blocked receive returns at once
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);

  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const int buffer = 1 << 20;
  setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
  sockaddr_in self = ref::loopback(0);
  if (bind(fd, (sockaddr*)&self, sizeof self) != 0) return 1;
  printf("%u\n", ref::boundPort(fd));
  fflush(stdout);

  uint8_t request[2048];
  while (!g_stop) {
    sockaddr_in from;
    socklen_t fromLength = sizeof from;
    const ssize_t n = recvfrom(fd, request, sizeof request, 0, (sockaddr*)&from, &fromLength);
    if (n < 1) continue;
    if (request[0] == 0x01) {
      for (size_t i = 0; i < count && !g_stop; ++i)
        sendto(fd, &replies[i * ref::kReply], ref::kReply, 0, (sockaddr*)&from, fromLength);
    } else if (request[0] == 0x02 && n == 24) {
      for (size_t i = 0; i < count; ++i) {
        const uint8_t* reply = &replies[i * ref::kReply];
        if (memcmp(reply + ref::kHeader, request + kKeyOffset, kKeySize) != 0) continue;
        sendto(fd, reply, ref::kReply, 0, (sockaddr*)&from, fromLength);
        break;
      }
    }
  }
  return 0;
}
