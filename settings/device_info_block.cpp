#include "settings/device_info_block.h"

#include <cstdio>

#include "core/bytes.h"

namespace tavrik {

namespace {

std::string macText(const DeviceInfoBlock& b, std::size_t off) {
  char text[18];
  std::snprintf(text, sizeof text, "%02X-%02X-%02X-%02X-%02X-%02X", b[off], b[off + 1],
                b[off + 2], b[off + 3], b[off + 4], b[off + 5]);
  return text;
}

}  // namespace

DeviceInfo decodeDeviceInfo(const DeviceInfoBlock& block) {
  using namespace infoblock;
  DeviceInfo info;
  info.serialNumber = getU32BE(block, kSerial);
  info.serialText = std::to_string(info.serialNumber);
  info.firmwareVersion = getText(block, kFirmware, kTextSize);
  info.hardwareVersion = getText(block, kHardware, kTextSize);
  info.moduleName = getText(block, kModule, kTextSize);
  info.nodeAMac = macText(block, kNodeAMac);
  info.nodeBMac = macText(block, kNodeBMac);
  return info;
}

}  // namespace tavrik
