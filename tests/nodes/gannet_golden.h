#pragma once
// Golden blocks of the Gannet Ethernet-DMX nodes (Gannet-2, -4, -8), byte by
// byte, for the decode tests, the simulator tests and the fuzz seeds. Every
// field holds a value of its own, so that a field read from another's offset
// shows. Direction, protocol, RDM and unicast are lists of two: each pair of
// them differs in at least one slot.
#include "tests/golden_bytes.h"

namespace tavrik::golden {

// The information reply, header included: 80 bytes.
inline Bytes gannetInfoReply() {
  Bytes b;
  add(b, {0x96, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00});  //  0 reply header, length 80
  add(b, {0x02, 0x03, 0x04, 0x05});                          //  8 serial number 33752069
  addText(b, "G2.4.1", 16, 0x81);                            // 12 firmware version, 0x81 after its NUL
  addText(b, "GN-HW7", 16, 0x82);                            // 28 hardware version
  addText(b, "Gannet-8", 16, 0x83);                          // 44 module name
  add(b, {0x84, 0x85});                                      // 60 not shown
  add(b, {0x00, 0x2B, 0x3C, 0x4D, 0x5E, 0x60});              // 62 NodeA MAC
  add(b, {0x86, 0x87});                                      // 68 not shown
  add(b, {0x00, 0x2B, 0x3C, 0x4D, 0x5E, 0x61});              // 70 NodeB MAC
  add(b, {0x88, 0x89, 0x8A, 0x8B});                          // 76 not shown
  return b;
}

// The network block, 88 bytes; the name's tail and the spare bytes are
// written as zeros.
inline Bytes gannetNetwork() {
  Bytes b;
  addText(b, "Gannet-Rack", 32, 0x91);  //  0 device name, 0x91 after its NUL
  add(b, {0x06});                       // 32 DMX hold: "Off"
  add(b, {0x02});                       // 33 display hold: "30 seconds"
  add(b, {0x01});                       // 34 RDM switch: on (carried over)
  add(b, {0x03});                       // 35 IP type: "Custom IP"
  add(b, {10, 40, 50, 61});             // 36 NodeA current address
  add(b, {255, 0, 0, 0});               // 40 NodeA current mask
  add(b, {10, 40, 50, 1});              // 44 NodeA current gateway
  add(b, {192, 168, 4, 30});            // 48 NodeA static address
  add(b, {255, 255, 255, 0});           // 52 NodeA static mask
  add(b, {192, 168, 4, 1});             // 56 NodeA static gateway
  add(b, {10, 40, 51, 62});             // 60 NodeB current address
  add(b, {255, 255, 0, 0});             // 64 NodeB current mask
  add(b, {10, 40, 51, 2});              // 68 NodeB current gateway
  add(b, {172, 17, 0, 31});             // 72 NodeB static address
  add(b, {255, 255, 255, 192});         // 76 NodeB static mask
  add(b, {172, 17, 0, 3});              // 80 NodeB static gateway
  add(b, {0xB0, 0xB3});                 // 84 check word over 0..83
  add(b, {0x92, 0x93});                 // 86 spare
  return b;
}

// Port block 1: DMX 1 to 4 of the NodeA page (the two-port page: slots 0
// and 1). Universe = Port-Address (bytes 1 and 2, high byte first) + 1.
inline Bytes gannetPorts1() {
  Bytes b;
  //   dir   PA-hi PA-lo rate  merge proto RDM   unicast address
  add(b, {0x01, 0x12, 0x34, 0x19, 0x02, 0x00, 0x01, 0x00, 192, 0, 2, 21});  //  0 Output, 4661, 25, LTP, Art-Net
  add(b, {0x00, 0x12, 0x45, 0x1A, 0x03, 0x01, 0x00, 0x01, 192, 0, 2, 22});  // 12 Input, 4678, 26, Backup, sACN
  add(b, {0x01, 0x13, 0x56, 0x1B, 0x01, 0x01, 0x00, 0x01, 192, 0, 2, 23});  // 24 Output, 4951, 27, HTP, sACN
  add(b, {0x00, 0x14, 0x67, 0x1C, 0x02, 0x00, 0x01, 0x01, 192, 0, 2, 24});  // 36 Input, 5224, 28, LTP, Art-Net
  add(b, {0x3A, 0xBF});                                                    // 48 check word over 0..47
  add(b, {0x94, 0x95});                                                    // 50 spare
  return b;
}

// Port block 2 of the Gannet-8: its NodeB page, DMX 1 to 4 again.
inline Bytes gannetPorts2() {
  Bytes b;
  //   dir   PA-hi PA-lo rate  merge proto RDM   unicast address
  add(b, {0x01, 0x21, 0x43, 0x1D, 0x03, 0x00, 0x01, 0x00, 198, 51, 100, 31});  //  0 Output, 8516, 29, Backup
  add(b, {0x00, 0x21, 0x54, 0x1E, 0x01, 0x01, 0x00, 0x01, 198, 51, 100, 32});  // 12 Input, 8533, 30, HTP
  add(b, {0x01, 0x22, 0x65, 0x1F, 0x02, 0x01, 0x00, 0x01, 198, 51, 100, 33});  // 24 Output, 8806, 31, LTP
  add(b, {0x00, 0x23, 0x76, 0x20, 0x03, 0x00, 0x01, 0x01, 198, 51, 100, 34});  // 36 Input, 9079, 32, Backup
  add(b, {0xB4, 0x0E});                                                       // 48 check word over 0..47
  add(b, {0x96, 0x97});                                                       // 50 spare
  return b;
}

}  // namespace tavrik::golden
