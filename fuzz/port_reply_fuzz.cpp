// The node's first port block as a device might send it: the read, the pages
// that show it, the values `show` prints and the writes Apply builds.
#include "core/opcodes.h"
#include "fuzz/fuzz_support.h"

namespace tavrik::fuzz {

std::vector<Bytes> seeds() {
  Bytes refused = kPortReply;
  refused[1] = 1;
  std::vector<Bytes> all = nodeGoldenReplies(OP_READ_PORTS1);
  all.insert(all.end(), {kPortReply, refused, Bytes(kPortReply.begin(), kPortReply.begin() + 8)});
  return all;
}

}  // namespace tavrik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tavrik::fuzz::fuzzKeyedReply(tavrik::OP_READ_PORTS1, data, size);
}
