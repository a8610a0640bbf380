#pragma once
// Golden blocks of the Gannet-EM (its one DMX port and its Kling-Net page),
// byte by byte, for the decode tests, the simulator tests and the fuzz
// seeds. Every field holds a value of its own; bytes no page shows hold
// values of their own too.
#include "tests/golden_bytes.h"

namespace tavrik::golden {

// The information reply, header included: 80 bytes.
inline Bytes klingNetInfoReply() {
  Bytes b;
  add(b, {0x96, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00});  //  0 reply header, length 80
  add(b, {0x04, 0x05, 0x06, 0x07});                          //  8 serial number 67438087
  addText(b, "K1.0.7", 16, 0x51);                            // 12 firmware version, 0x51 after its NUL
  addText(b, "EM-HW4", 16, 0x52);                            // 28 hardware version
  addText(b, "Gannet-EM", 16, 0x53);                         // 44 module name
  add(b, {0x54, 0x55});                                      // 60 not shown
  add(b, {0x00, 0x4D, 0x5E, 0x6F, 0x70, 0x81});              // 62 NodeA MAC
  add(b, {0x56, 0x57});                                      // 68 not shown
  add(b, {0x00, 0x4D, 0x5E, 0x6F, 0x70, 0x82});              // 70 NodeB MAC
  add(b, {0x58, 0x59, 0x5A, 0x5B});                          // 76 not shown
  return b;
}

// The network block, 88 bytes. A one-interface page: NodeB's static
// addresses go back as its current ones.
inline Bytes klingNetNetwork() {
  Bytes b;
  addText(b, "Pixel-Wall", 32, 0x41);  //  0 device name, 0x41 after its NUL
  add(b, {0x02});                      // 32 DMX hold: "5 minutes"
  add(b, {0x04});                      // 33 display hold: "2 minutes"
  add(b, {0x01});                      // 34 RDM switch: on (carried over)
  add(b, {0x03});                      // 35 IP type: "Custom IP"
  add(b, {10, 80, 90, 101});           // 36 NodeA current address
  add(b, {255, 255, 0, 0});            // 40 NodeA current mask
  add(b, {10, 80, 90, 1});             // 44 NodeA current gateway
  add(b, {192, 168, 8, 50});           // 48 NodeA static address
  add(b, {255, 255, 255, 0});          // 52 NodeA static mask
  add(b, {192, 168, 8, 1});            // 56 NodeA static gateway
  add(b, {10, 80, 91, 102});           // 60 NodeB current address
  add(b, {255, 0, 0, 0});              // 64 NodeB current mask
  add(b, {10, 80, 91, 2});             // 68 NodeB current gateway
  add(b, {172, 19, 0, 51});            // 72 NodeB static address
  add(b, {255, 255, 255, 240});        // 76 NodeB static mask
  add(b, {172, 19, 0, 5});             // 80 NodeB static gateway
  add(b, {0x41, 0xF8});                // 84 check word over 0..83
  add(b, {0x42, 0x43});                // 86 spare
  return b;
}

// Port block 1: the one DMX port in slot 0. RDM and unicast both hold 1;
// the Gannet's golden blocks tell those two apart.
inline Bytes klingNetPorts1() {
  Bytes b;
  //   dir   PA-hi PA-lo rate  merge proto RDM   unicast address
  add(b, {0x00, 0x0A, 0xBC, 0x21, 0x03, 0x02, 0x01, 0x01, 203, 0, 113, 9});  //  0 Input, 2749, 33, Backup, Kling-Net
  addRun(b, 0x10, 36);                                                      // 12 slots 1 to 3, carried over
  add(b, {0x76, 0x30});                                                     // 48 check word over 0..47
  add(b, {0x44, 0x45});                                                     // 50 spare
  return b;
}

// Port block 2: the Kling-Net layout, sizes little-endian.
inline Bytes klingNetBlock() {
  Bytes b;
  add(b, {0x40, 0x01});   //  0 pixel width 320
  add(b, {0x18, 0x02});   //  2 pixel height 536
  add(b, {0x01});         //  4 pixel colours: "RGBW"
  addRun(b, 0x60, 43);    //  5 carried over, 0x60..0x8A
  add(b, {0x21, 0xB4});   // 48 check word over 0..47
  add(b, {0x46, 0x47});   // 50 spare
  return b;
}

}  // namespace tavrik::golden
