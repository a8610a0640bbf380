// The node's information block as a device might send it: the read, the pages
// that show it, the values `show` prints and the writes Apply builds.
#include "core/opcodes.h"
#include "fuzz/fuzz_support.h"

namespace tavrik::fuzz {

std::vector<Bytes> seeds() {
  Bytes refused = kInfoReply;
  refused[1] = 1;
  std::vector<Bytes> all = nodeGoldenReplies(OP_READ_INFO);
  all.insert(all.end(), {kInfoReply, refused, Bytes(kInfoReply.begin(), kInfoReply.begin() + 8)});
  return all;
}

}  // namespace tavrik::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return tavrik::fuzz::fuzzKeyedReply(tavrik::OP_READ_INFO, data, size);
}
