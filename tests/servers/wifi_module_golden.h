#pragma once
// Golden blocks of the Wi-Fi module, byte by byte, for the decode tests,
// the simulator tests and the fuzz seeds; every field holds a value of its
// own.
#include "tests/servers/server_golden.h"

namespace tavrik::golden {

// The information reply, header included: the node form, 80 bytes.
inline Bytes wifiModuleInfoReply() {
  Bytes b;
  add(b, {0x96, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00});  //  0 reply header, length 80
  add(b, {0x05, 0x06, 0x07, 0x08});                          //  8 serial number 84281096
  addText(b, "W2.0", 16);                                    // 12 firmware version
  addText(b, "RT-B", 16);                                    // 28 hardware version
  addText(b, "PAVO-WIFI", 16);                               // 44 module name
  add(b, {0xEE, 0xE3});                                      // 60 not used
  add(b, {0x00, 0x2A, 0x3B, 0x4C, 0x5D, 0x6E});              // 62 LAN MAC
  add(b, {0xEE, 0xE4});                                      // 68 not used
  add(b, {0x00, 0x2A, 0x3B, 0x4C, 0x5D, 0x6F});              // 70 wireless MAC
  add(b, {0xEE, 0xE5, 0xEE, 0xE6});                          // 76 not used
  return b;
}

// The name fills its 32 bytes without a NUL: read-only, it must go back
// whole.
inline Bytes wifiModuleNetwork() {
  Bytes b;
  const std::string name = "RT5350-Laboratory-North-Wing-032";
  b.insert(b.end(), name.begin(), name.end());  //  0 device name, 32 characters, no NUL
  add(b, {0x11, 0x22, 0x33, 0x44});             // 32 kept as read
  add(b, {192, 168, 7, 50});                    // 36 IP address
  add(b, {255, 255, 254, 0});                   // 40 subnet mask
  add(b, {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC});  // 44 kept as read
  add(b, {0x63, 0xC3});                         // 56 check word over 0..55, high byte first
  add(b, {0x00, 0x00});                         // 58 zero
  return b;
}

}  // namespace tavrik::golden
