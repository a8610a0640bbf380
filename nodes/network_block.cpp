/*
 * Seals a network block by storing its check word at byte 84.
 */
#include "nodes/network_block.h"

#include "core/crc16.h"

namespace tavrik {

void sealNetworkBlock(NetworkBlock& block) {
  putCheckWord(block, netblock::kCheckWord, netblock::kCheckWord);
}

}  // namespace tavrik
