#pragma once
// Golden blocks of the Gannet8-Strip, byte by byte, for the decode tests,
// the simulator tests and the fuzz seeds. Its two DMX pages are the
// Gannet-8's, on the Gannet's golden port blocks 1 and 2; this adds the
// information, its network block and the strip block. Every field holds a
// value of its own; bytes no page shows hold values of their own too.
#include "tests/golden_bytes.h"
#include "tests/nodes/gannet_golden.h"

namespace tavrik::golden {

// The information reply, header included: 80 bytes.
inline Bytes gannetStripInfoReply() {
  Bytes b;
  add(b, {0x96, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00});  //  0 reply header, length 80
  add(b, {0x03, 0x04, 0x05, 0x06});                          //  8 serial number 50595078
  addText(b, "S3.0.2", 16, 0x71);                            // 12 firmware version, 0x71 after its NUL
  addText(b, "GS-HW2", 16, 0x72);                            // 28 hardware version
  addText(b, "Gannet8-Strip", 16, 0x73);                     // 44 module name
  add(b, {0x74, 0x75});                                      // 60 not shown
  add(b, {0x00, 0x3C, 0x4D, 0x5E, 0x6F, 0x70});              // 62 NodeA MAC
  add(b, {0x76, 0x77});                                      // 68 not shown
  add(b, {0x00, 0x3C, 0x4D, 0x5E, 0x6F, 0x71});              // 70 NodeB MAC
  add(b, {0x78, 0x79, 0x7A, 0x7B});                          // 76 not shown
  return b;
}

// The network block, 88 bytes. The page has one set of addresses and
// writes it to both interfaces: NodeB's bytes are NodeA's when it builds.
inline Bytes gannetStripNetwork() {
  Bytes b;
  addText(b, "Strip-Bay", 32, 0x61);  //  0 device name, 0x61 after its NUL
  add(b, {0x04});                     // 32 DMX hold: "30 seconds" (hidden list)
  add(b, {0x02});                     // 33 display hold: "30 seconds" (hidden list)
  add(b, {0x01});                     // 34 RDM switch: on (carried over)
  add(b, {0x03});                     // 35 IP type: "Custom IP"
  add(b, {10, 60, 70, 81});           // 36 NodeA current address
  add(b, {255, 255, 0, 0});           // 40 NodeA current mask
  add(b, {10, 60, 70, 1});            // 44 NodeA current gateway
  add(b, {192, 168, 6, 40});          // 48 NodeA static address
  add(b, {255, 255, 255, 0});         // 52 NodeA static mask
  add(b, {192, 168, 6, 1});           // 56 NodeA static gateway
  add(b, {10, 60, 71, 82});           // 60 NodeB current address
  add(b, {255, 0, 0, 0});             // 64 NodeB current mask
  add(b, {10, 60, 71, 2});            // 68 NodeB current gateway
  add(b, {172, 18, 0, 41});           // 72 NodeB static address
  add(b, {255, 255, 255, 224});       // 76 NodeB static mask
  add(b, {172, 18, 0, 4});            // 80 NodeB static gateway
  add(b, {0xB7, 0xCF});               // 84 check word over 0..83
  add(b, {0x62, 0x63});               // 86 spare
  return b;
}

// Port block 3: the strip layout.
inline Bytes gannetStripBlock() {
  Bytes b;
  add(b, {0x64, 0x65});   //  0 carried over
  add(b, {0x23});         //  2 Sub-Uni 35
  add(b, {0x45});         //  3 Net 69 (bit 7 clear)
  add(b, {0x02});         //  4 universes per port: "3"
  addRun(b, 0xC0, 20);    //  5 carried over, 0xC0..0xD3
  add(b, {0x08});         // 25 ports offered: "1" to "8"
  add(b, {0x06});         // 26 number of ports: "6"
  addRun(b, 0xE0, 21);    // 27 carried over, 0xE0..0xF4
  add(b, {0x72, 0x06});   // 48 check word over 0..47
  add(b, {0x66, 0x67});   // 50 spare
  return b;
}

}  // namespace tavrik::golden
