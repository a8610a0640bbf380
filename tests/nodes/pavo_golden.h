#pragma once
// Golden blocks of the Art-Net nodes (the Pavo line), byte by byte, for the
// decode tests, the simulator tests and the fuzz seeds. Every field holds a
// value of its own, so that a field read from another's offset shows; bytes
// no page shows hold values of their own too.
// Mode and unicast are lists of two: DMX 1 and 5 hold 1 in both, DMX 2 and 6
// hold them apart.
#include "tests/golden_bytes.h"

namespace tavrik::golden {

// The information reply, header included: 80 bytes.
inline Bytes pavoInfoReply() {
  Bytes b;
  add(b, {0x96, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00});  //  0 reply header, length 80
  add(b, {0x00, 0x01, 0xE2, 0x40});                          //  8 serial number 123456
  addText(b, "V1.2.3", 16, 0xA1);                            // 12 firmware version, 0xA1 after its NUL
  add(b, {'H', 'W', '2', '-', 'r', 'e', 'v', 'B', '-', '0', '1', '2', '3', '4', '5', '6'});  // 28 hardware, no NUL
  addText(b, "Pavo-DMX8", 16, 0xA2);                         // 44 module name
  add(b, {0xA3, 0xA4});                                      // 60 not shown
  add(b, {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E});              // 62 NodeA MAC
  add(b, {0xA5, 0xA6});                                      // 68 not shown
  add(b, {0xAB, 0xCD, 0xEF, 0x01, 0x02, 0x0F});              // 70 NodeB MAC
  add(b, {0xA7, 0xA8, 0xA9, 0xAA});                          // 76 not shown
  return b;
}

// The network block, 88 bytes. The name's tail and the spare bytes are
// never shown: the page writes them as zeros.
inline Bytes pavoNetwork() {
  Bytes b;
  addText(b, "Truss-Left", 32, 0xB1);        //  0 device name, 0xB1 after its NUL
  add(b, {0x05});                            // 32 DMX hold: "10 seconds"
  add(b, {0x04});                            // 33 display hold: "2 minutes"
  add(b, {0x01});                            // 34 RDM switch: on
  add(b, {0x03});                            // 35 IP type: "Custom IP"
  add(b, {10, 20, 30, 41});                  // 36 NodeA current address
  add(b, {255, 0, 0, 0});                    // 40 NodeA current mask
  add(b, {10, 20, 30, 1});                   // 44 NodeA current gateway
  add(b, {192, 168, 1, 20});                 // 48 NodeA static address
  add(b, {255, 255, 255, 0});                // 52 NodeA static mask
  add(b, {192, 168, 1, 1});                  // 56 NodeA static gateway
  add(b, {10, 20, 31, 42});                  // 60 NodeB current address
  add(b, {255, 255, 0, 0});                  // 64 NodeB current mask
  add(b, {10, 20, 31, 2});                   // 68 NodeB current gateway
  add(b, {172, 16, 0, 9});                   // 72 NodeB static address
  add(b, {255, 255, 255, 128});              // 76 NodeB static mask
  add(b, {172, 16, 0, 3});                   // 80 NodeB static gateway
  add(b, {0x36, 0x9B});                      // 84 check word over 0..83
  add(b, {0xB2, 0xB3});                      // 86 spare
  return b;
}

// Port block 1: DMX 1 to 4 (the one-port page's DMX 1 is slot 1; the
// universe page's Net and Sub-Uni are slot 0's bytes 1 and 2). Net,
// protocol and RDM are carried over by the multi-port pages.
inline Bytes pavoPorts1() {
  Bytes b;
  //   mode  Net   uni   rate  merge proto RDM   unicast address
  add(b, {0x01, 0x11, 0x23, 0x19, 0x02, 0x31, 0x32, 0x01, 192, 0, 2, 10});  //  0 slot 0: Output, 35, 25, LTP
  add(b, {0x00, 0x12, 0x24, 0x1A, 0x03, 0x33, 0x34, 0x01, 192, 0, 2, 11});  // 12 slot 1: Input, 36, 26, Backup
  add(b, {0x01, 0x13, 0x25, 0x1B, 0x01, 0x35, 0x36, 0x01, 192, 0, 2, 12});  // 24 slot 2: Output, 37, 27, HTP
  add(b, {0x00, 0x14, 0x46, 0x1C, 0x02, 0x37, 0x38, 0x01, 192, 0, 2, 13});  // 36 slot 3: Input, 70, 28, LTP
  add(b, {0x5F, 0x19});                                                    // 48 check word over 0..47
  add(b, {0xC1, 0xC2});                                                    // 50 spare
  return b;
}

// Port block 2 of the Pavo-DMX8: DMX 5 to 8.
inline Bytes pavoPorts2() {
  Bytes b;
  //   mode  Net   uni   rate  merge proto RDM   unicast address
  add(b, {0x01, 0x21, 0x57, 0x1D, 0x03, 0x41, 0x42, 0x01, 198, 51, 100, 5});  //  0 slot 0: Output, 87, 29, Backup
  add(b, {0x00, 0x22, 0x58, 0x1E, 0x01, 0x43, 0x44, 0x01, 198, 51, 100, 6});  // 12 slot 1: Input, 88, 30, HTP
  add(b, {0x01, 0x23, 0x59, 0x1F, 0x02, 0x45, 0x46, 0x01, 198, 51, 100, 7});  // 24 slot 2: Output, 89, 31, LTP
  add(b, {0x00, 0x24, 0x6A, 0x20, 0x03, 0x47, 0x48, 0x01, 198, 51, 100, 8});  // 36 slot 3: Input, 106, 32, Backup
  add(b, {0x58, 0x31});                                                      // 48 check word over 0..47
  add(b, {0xC3, 0xC4});                                                      // 50 spare
  return b;
}

}  // namespace tavrik::golden
