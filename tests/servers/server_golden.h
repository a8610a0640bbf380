#pragma once
// Golden blocks of the serial device server, byte by byte, for the decode
// tests, the simulator tests and the fuzz seeds. Every field holds a value
// of its own, so that a field read from another's offset shows.
// Text fields carry bytes after their NUL: a page must send them back.
#include "tests/golden_bytes.h"

namespace tavrik::golden {

// The information reply, header included.
inline Bytes serverInfoReply() {
  Bytes b;
  add(b, {0x96, 0x00, 0x00, 0x4C, 0x00, 0x00, 0x00, 0x00});  //  0 reply header, length 76
  add(b, {0x01, 0x02, 0x03, 0x04});                          //  8 serial number 16909060
  addText(b, "V1.2", 16);                                    // 12 firmware version
  addText(b, "HW-3", 16);                                    // 28 hardware version
  addText(b, "SORREL-10", 16);                               // 44 module name
  add(b, {0xEE, 0xE1});                                      // 60 not used
  add(b, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E});              // 62 LAN MAC
  add(b, {0xEE, 0xE2});                                      // 68 not used
  add(b, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5F});              // 70 wireless MAC
  return b;
}

inline Bytes serverNetwork() {
  Bytes b;
  addText(b, "SORREL-Lab", 32, 0xB7);   //  0 device name, 0xB7 after its NUL
  add(b, {0x00, 0x00, 0x00, 0x01});     // 32 address type: DHCP
  add(b, {192, 168, 3, 40});            // 36 IP address
  add(b, {255, 255, 254, 0});           // 40 subnet mask
  add(b, {192, 168, 3, 1});             // 44 default gateway
  add(b, {8, 8, 4, 4});                 // 48 preferred DNS
  add(b, {1, 1, 1, 2});                 // 52 alternate DNS
  return b;
}

inline Bytes serverSerial() {
  Bytes b;
  add(b, {0x00, 0x00, 0x00, 0x0C});  //  0 baud rate code 12: "9600"
  add(b, {0x00, 0x00, 0x00, 0x03});  //  4 data bits: "8"
  add(b, {0x00, 0x00, 0x00, 0x01});  //  8 stop bits: "2"
  add(b, {0x00, 0x00, 0x00, 0x02});  // 12 parity: "EVEN"
  return b;
}

inline Bytes serverMode() {
  Bytes b;
  add(b, {0x00, 0x00, 0x00, 0x02});  //   0 operation mode: TCP client
  add(b, {0x00, 0x00, 0x00, 0x05});  //   4 real serial port keep-alive 5
  add(b, {0x00, 0x00, 0x00, 0x07});  //   8 TCP server keep-alive 7
  add(b, {0x1F, 0x90});              //  12 TCP server port 8080
  add(b, {0xAB, 0xCD});              //  14 padding, as the device holds it
  add(b, {0x00, 0x00, 0x00, 0x09});  //  16 TCP client keep-alive 9
  addText(b, "10.0.0.1", 40, 0xC1);  //  20 TCP client target 1
  addText(b, "plc.example", 40);     //  60 target 2
  addText(b, "10.0.0.3", 40);        // 100 target 3
  addText(b, "10.0.0.4", 40);        // 140 target 4
  add(b, {0x13, 0x88, 0x13, 0x89, 0x13, 0x8A, 0x13, 0x8B});  // 180 ports 5000..5003
  addText(b, "239.1.1.1", 40);       // 188 UDP target 1
  addText(b, "10.1.0.2", 40);        // 228 target 2
  addText(b, "10.1.0.3", 40);        // 268 target 3
  addText(b, "10.1.0.4", 40);        // 308 target 4
  add(b, {0x17, 0x70, 0x17, 0x71, 0x17, 0x72, 0x17, 0x73});  // 348 ports 6000..6003
  add(b, {0x1B, 0x58});              // 356 UDP listen port 7000
  add(b, {0xEF, 0x12});              // 358 padding, as the device holds it
  return b;
}

// Mode, key size and key format each hold 1, the one non-zero value of
// their lists; ServerGoldenBlocks.EachWirelessChoiceHasItsOwnOffset tells
// them apart.
inline Bytes serverWireless() {
  Bytes b;
  addText(b, "Workshop-AP", 36, 0xD5);  //   0 SSID, 0xD5 after its NUL
  add(b, {0x00, 0x00, 0x00, 0x01});  //  36 wireless mode: station
  add(b, {0x00, 0x00, 0x00, 0x01});  //  40 security: WEP
  add(b, {0x00, 0x00, 0x00, 0x01});  //  44 key size: 128 bit
  add(b, {0x00, 0x00, 0x00, 0x01});  //  48 key format: HEX
  add(b, {0x00, 0x00, 0x00, 0x03});  //  52 default key: 4
  for (std::uint8_t n = 1; n <= 4; ++n) {  // 56 64-bit keys: 5 key bytes, 3 spare
    const auto k = static_cast<std::uint8_t>(0x10 * n);
    add(b, {static_cast<std::uint8_t>(k + 1), static_cast<std::uint8_t>(k + 2), static_cast<std::uint8_t>(k + 3),
            static_cast<std::uint8_t>(k + 4), static_cast<std::uint8_t>(k + 5), 0xE1, 0xE2, 0xE3});
  }
  for (std::uint8_t n = 1; n <= 4; ++n) {  // 88 128-bit keys: 13 key bytes, 3 spare
    for (std::uint8_t i = 0; i < 13; ++i) b.push_back(static_cast<std::uint8_t>(0x10 * (n + 9) + i + 1));
    add(b, {0xF1, 0xF2, 0xF3});
  }
  add(b, {0x00, 0x00, 0x00, 0x02});  // 152 cipher: AES
  add(b, {0xC0, 0xFF, 0xEE, 0x01});  // 156 not changed by the workbench
  addText(b, "correct horse", 68, 0x9A);  // 160 passphrase, 0x9A after its NUL
  return b;
}

}  // namespace tavrik::golden
