#pragma once
// Golden blocks of the BrisaHub LED bar controller, byte by byte, for the
// decode tests, the simulator tests and the fuzz seeds. Every field holds a
// value of its own; bytes no page shows hold values of their own too.
#include "tests/golden_bytes.h"

namespace tavrik::golden {

// The information reply, header included: 80 bytes.
inline Bytes brisaInfoReply() {
  Bytes b;
  add(b, {0x96, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00});  //  0 reply header, length 80
  add(b, {0x06, 0x07, 0x08, 0x09});                          //  8 serial number 101124105
  addText(b, "B5.1.0", 16, 0x11);                            // 12 firmware version, 0x11 after its NUL
  addText(b, "BH-HW3", 16, 0x12);                            // 28 hardware version
  addText(b, "BrisaHub", 16, 0x13);                          // 44 module name
  add(b, {0x14, 0x15});                                      // 60 not shown
  add(b, {0x00, 0x6F, 0x70, 0x81, 0x92, 0xA3});              // 62 NodeA MAC
  add(b, {0x16, 0x17});                                      // 68 not shown
  add(b, {0x00, 0x6F, 0x70, 0x81, 0x92, 0xA4});              // 70 NodeB MAC
  add(b, {0x18, 0x19, 0x1A, 0x1B});                          // 76 not shown
  return b;
}

// The network block, 88 bytes. A one-interface page: NodeB's static
// addresses go back as its current ones.
inline Bytes brisaNetwork() {
  Bytes b;
  addText(b, "Bar-Stage", 32, 0x1C);  //  0 device name, 0x1C after its NUL
  add(b, {0x05});                     // 32 DMX hold: "10 seconds" (hidden list)
  add(b, {0x02});                     // 33 display hold: "30 seconds" (hidden list)
  add(b, {0x01});                     // 34 RDM switch: "On"
  add(b, {0x03});                     // 35 IP type: "Custom IP"
  add(b, {10, 120, 130, 141});        // 36 NodeA current address
  add(b, {255, 255, 0, 0});           // 40 NodeA current mask
  add(b, {10, 120, 130, 1});          // 44 NodeA current gateway
  add(b, {192, 168, 12, 70});         // 48 NodeA static address
  add(b, {255, 255, 255, 0});         // 52 NodeA static mask
  add(b, {192, 168, 12, 1});          // 56 NodeA static gateway
  add(b, {10, 120, 131, 142});        // 60 NodeB current address
  add(b, {255, 0, 0, 0});             // 64 NodeB current mask
  add(b, {10, 120, 131, 2});          // 68 NodeB current gateway
  add(b, {172, 21, 0, 71});           // 72 NodeB static address
  add(b, {255, 255, 255, 252});       // 76 NodeB static mask
  add(b, {172, 21, 0, 7});            // 80 NodeB static gateway
  add(b, {0x0A, 0x87});               // 84 check word over 0..83
  add(b, {0x1D, 0x1E});               // 86 spare
  return b;
}

// Port block 1: the universe in slot 0. Mode, frame rate, merge and unicast
// are hidden; the page writes mode "Output" itself.
inline Bytes brisaPorts1() {
  Bytes b;
  //   mode  Net   uni   rate  merge proto RDM   unicast address
  add(b, {0x00, 0x02, 0x15, 0x1D, 0x03, 0x51, 0x52, 0x01, 203, 0, 113, 7});  //  0 Net 2, universe 21
  addRun(b, 0xE0, 36);                                                      // 12 slots 1 to 3, carried over
  add(b, {0xB0, 0x35});                                                     // 48 check word over 0..47
  add(b, {0x1F, 0x20});                                                     // 50 spare
  return b;
}

// Port block 2: the LED bar settings.
inline Bytes brisaDmxBlock() {
  Bytes b;
  add(b, {0x01, 0x02});   //  0 DMX start address 513, little-endian
  add(b, {0xF1, 0xF2});   //  2 carried over
  add(b, {0x07});         //  4 channel mode: "Mode 8"
  add(b, {0x02});         //  5 run mode: "Auto mode"
  add(b, {0x1E});         //  6 program 30
  add(b, {0x09});         //  7 speed 9
  add(b, {0xF3});         //  8 carried over
  add(b, {0x04});         //  9 sound 4
  addRun(b, 0x30, 38);    // 10 carried over, 0x30..0x55
  add(b, {0x96, 0x9A});   // 48 check word over 0..47
  add(b, {0xF4, 0xF5});   // 50 spare
  return b;
}

}  // namespace tavrik::golden
