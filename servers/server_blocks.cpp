#include "servers/server_blocks.h"

#include <algorithm>

#include "core/crc16.h"

namespace tavrik {

DeviceInfo decodeServerInfo(const ServerInfo& info) {
  DeviceInfoBlock padded{};  // the four bytes it lacks are never read
  std::copy(info.begin(), info.end(), padded.begin());
  return decodeDeviceInfo(padded);
}

void sealWifiModuleBlock(WifiModuleNetworkBlock& block) {
  putCheckWord(block, wifinet::kCheckWord, wifinet::kCheckWord);
  block[wifinet::kSpare] = 0;
  block[wifinet::kSpare + 1] = 0;
}

}  // namespace tavrik
