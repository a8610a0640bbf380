/*
 * Decodes the 80-byte info reply into the panel's texts, reading each field at its fixed offset,
 * counted from the start of the reply with its header included.
 */
#include "settings/device_info_block.h"

#include "core/bytes.h"

namespace tavrik {

DeviceInfo decodeDeviceInfo(const DeviceInfoBlock& block) {
  using namespace infoblock;
  DeviceInfo info;
  info.serialNumber = getU32BE(block, kSerial);
  // The big-endian serial is given in decimal, so bytes 00 00 01 00 become "256".
  info.serialText = std::to_string(info.serialNumber);
  info.firmwareVersion = getText(block, kFirmware, kTextSize);
  info.hardwareVersion = getText(block, kHardware, kTextSize);
  info.moduleName = getText(block, kModule, kTextSize);
  info.nodeAMac = macAddressText(block, kNodeAMac, '-');
  info.nodeBMac = macAddressText(block, kNodeBMac, '-');
  return info;
}

}  // namespace tavrik
