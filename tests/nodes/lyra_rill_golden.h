#pragma once
// Golden blocks of the pixel-strip controllers, the LED-STRIP-LYRA and the
// RILL-DMX-STRIP, byte by byte, for the decode tests, the simulator tests
// and the fuzz seeds. Every field holds a value of its own; bytes no page
// shows hold values of their own too.
#include "tests/golden_bytes.h"

namespace tavrik::golden {

// The information reply, header included: 80 bytes.
inline Bytes stripControllerInfoReply() {
  Bytes b;
  add(b, {0x96, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00});  //  0 reply header, length 80
  add(b, {0x05, 0x06, 0x07, 0x08});                          //  8 serial number 84281096
  addText(b, "L0.9.4", 16, 0x31);                            // 12 firmware version, 0x31 after its NUL
  addText(b, "LR-HW1", 16, 0x32);                            // 28 hardware version
  addText(b, "LED-STRIP-LYRA", 16, 0x33);                    // 44 module name
  add(b, {0x34, 0x35});                                      // 60 not shown
  add(b, {0x00, 0x5E, 0x6F, 0x70, 0x81, 0x92});              // 62 NodeA MAC
  add(b, {0x36, 0x37});                                      // 68 not shown
  add(b, {0x00, 0x5E, 0x6F, 0x70, 0x81, 0x93});              // 70 NodeB MAC
  add(b, {0x38, 0x39, 0x3A, 0x3B});                          // 76 not shown
  return b;
}

// The network block, 88 bytes. These controllers have one interface: the
// page sends the second one's bytes (60 to 83) as zeros.
inline Bytes stripControllerNetwork() {
  Bytes b;
  addText(b, "Bar-Ceiling", 32, 0x21);  //  0 device name, 0x21 after its NUL
  add(b, {0x03});                       // 32 DMX hold: "60 seconds" (hidden list)
  add(b, {0x04});                       // 33 display hold: "2 minutes" (hidden list)
  add(b, {0x01});                       // 34 RDM switch: on (hidden list)
  add(b, {0x02});                       // 35 IP type: "DHCP"
  add(b, {10, 100, 110, 121});          // 36 NodeA current address
  add(b, {255, 255, 0, 0});             // 40 NodeA current mask
  add(b, {10, 100, 110, 1});            // 44 NodeA current gateway
  add(b, {192, 168, 10, 60});           // 48 NodeA static address: DHCP writes the current ones here
  add(b, {255, 255, 255, 0});           // 52 NodeA static mask
  add(b, {192, 168, 10, 1});            // 56 NodeA static gateway
  add(b, {10, 100, 111, 122});          // 60 NodeB current address
  add(b, {255, 0, 0, 0});               // 64 NodeB current mask
  add(b, {10, 100, 111, 2});            // 68 NodeB current gateway
  add(b, {172, 20, 0, 61});             // 72 NodeB static address
  add(b, {255, 255, 255, 248});         // 76 NodeB static mask
  add(b, {172, 20, 0, 6});              // 80 NodeB static gateway
  add(b, {0xE1, 0x87});                 // 84 check word over 0..83
  add(b, {0x22, 0x23});                 // 86 spare
  return b;
}

// The Lyra's port block 1: slot 0 is the strip output. The page writes
// mode "Output", 35 fps, merge OFF and no unicast there itself.
inline Bytes lyraPorts1() {
  Bytes b;
  //   mode  Net   SubUni rate merge proto RDM   unicast address
  add(b, {0x00, 0x48, 0x12, 0x28, 0x02, 0x05, 0x06, 0x01, 10, 0, 0, 9});  //  0 strip Port-Address 0x4812
  addRun(b, 0x90, 36);                                                  // 12 slots 1 to 3, carried over
  add(b, {0x14, 0x4B});                                                 // 48 check word over 0..47
  add(b, {0x24, 0x25});                                                 // 50 spare
  return b;
}

// The Lyra's port block 2: the strip layout, its Port-Address bytes unused.
inline Bytes lyraPorts2() {
  Bytes b;
  add(b, {0x26, 0x27});   //  0 carried over
  add(b, {0x28, 0x29});   //  2 carried over (the Lyra's Port-Address is in port block 1)
  add(b, {0x03});         //  4 universes per port: "4"
  addRun(b, 0xA0, 20);    //  5 carried over, 0xA0..0xB3
  add(b, {0x06});         // 25 ports offered: "1" to "6"
  add(b, {0x02});         // 26 number of ports: "2"
  addRun(b, 0xB8, 21);    // 27 carried over, 0xB8..0xCC
  add(b, {0x0F, 0xD9});   // 48 check word over 0..47
  add(b, {0x2A, 0x2B});   // 50 spare
  return b;
}

// The Rill's port block 1: its one DMX port in slot 0.
inline Bytes rillPorts1() {
  Bytes b;
  //   dir   PA-hi PA-lo rate  merge proto RDM   unicast address
  add(b, {0x01, 0x03, 0x21, 0x22, 0x02, 0x01, 0x00, 0x01, 203, 0, 113, 19});  //  0 Output, 802, 34, LTP, sACN
  addRun(b, 0xD0, 36);                                                       // 12 slots 1 to 3, carried over
  add(b, {0x29, 0x54});                                                      // 48 check word over 0..47
  add(b, {0x2C, 0x2D});                                                      // 50 spare
  return b;
}

// The Rill's port block 3: the strip layout.
inline Bytes rillStripBlock() {
  Bytes b;
  add(b, {0x2E, 0x2F});   //  0 carried over
  add(b, {0x10});         //  2 Sub-Uni 16
  add(b, {0x05});         //  3 Net 5
  add(b, {0x01});         //  4 universes per port: "2"
  addRun(b, 0x70, 20);    //  5 carried over, 0x70..0x83
  add(b, {0x04});         // 25 ports offered: "1" to "4"
  add(b, {0x03});         // 26 number of ports: "3"
  addRun(b, 0x88, 21);    // 27 carried over, 0x88..0x9C
  add(b, {0x7E, 0x2B});   // 48 check word over 0..47
  add(b, {0x3C, 0x3D});   // 50 spare
  return b;
}

}  // namespace tavrik::golden
