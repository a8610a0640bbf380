#pragma once
// Seed inputs for the fuzz targets: well-formed replies and lines, byte by
// byte, with every field set, so that the fuzzer starts from what devices
// and users really send.
#include <cstdint>
#include <vector>

namespace tavrik::fuzz {

using Bytes = std::vector<std::uint8_t>;

// Search reply / device query reply: header (code 0x81, length field 24),
// then the record of a Pavo-DMX8.
const Bytes kRecordReply = {
    0x81, 0x00, 0x00, 0x18, 0x01, 0x02, 0x03, 0x04,              // header, reserved bytes set
    0x08, 0x00, 0x00, 0x90,                                      // type code 0x90000008 (LE)
    0x5A, 0x01,                                                  // key bytes
    0x02, 0x54, 0x56, 0x00, 0x00, 0x01,                          // MAC
    0x0A, 0x07, 0x00, 0x01,                                      // IP 10.7.0.1
    'T', 'r', 'u', 's', 's', ' ', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0,  // name (32)
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              //
    0x01, 0x23, 0x07, 0x08,                                      // net, sub-net/universe, reserved, count
    0x11, 0x22, 0x33, 0x44,                                      // reserved
    'F', 'r', 'o', 'n', 't', ' ', 'o', 'f', ' ', 'h', 'o', 'u', 's', 'e', 0, 0,  // description (32)
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              //
};

// OP_READ_INFO reply of a node: kept whole, header included.
const Bytes kInfoReply = {
    0x96, 0x00, 0x00, 0x50, 0x00, 0x00, 0x00, 0x00,              // header, length 80
    0x00, 0x01, 0xE2, 0x40,                                      // serial 123456 (BE)
    'V', '1', '.', '2', '.', '3', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // firmware version (16)
    'H', 'W', '2', 'H', 'W', '2', 'H', 'W', '2', 'H', 'W', '2', 'H', 'W', '2', 'H',  // hardware, no NUL
    'P', 'a', 'v', 'o', '-', 'D', 'M', 'X', '8', 0, 0, 0, 0, 0, 0, 0,  // module name (16)
    0x5A, 0x5A,                                                  // 60..61 not shown
    0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E,                          // NodeA MAC
    0x6B, 0x6B,                                                  // 68..69 not shown
    0xAB, 0xCD, 0xEF, 0x01, 0x02, 0x0F,                          // NodeB MAC
    0x7C, 0x7C, 0x7C, 0x7C,                                      // 76..79 not shown
};

// OP_READ_NETWORK reply of a node: header, then the 88-byte block.
const Bytes kNetworkReply = {
    0x83, 0x00, 0x00, 0x60, 0x00, 0x00, 0x00, 0x00,              // header, length 96
    'N', 'o', 'd', 'e', '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    // name (32)
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,              //
    0x02, 0x01, 0x01, 0x03,                                      // DMX hold, display hold, RDM, IP type
    2, 0, 0, 1, 255, 0, 0, 0, 2, 0, 0, 254,                      // NodeA current
    192, 168, 1, 20, 255, 255, 255, 0, 192, 168, 1, 1,           // NodeA static
    2, 0, 0, 2, 255, 0, 0, 0, 2, 0, 0, 253,                      // NodeB current
    192, 168, 1, 21, 255, 255, 255, 0, 192, 168, 1, 1,           // NodeB static
    0x8D, 0x07,                                                  // check word (not verified in replies)
    0x12, 0x34,                                                  // spare
};

// OP_READ_PORTS1 reply of a node: header, then four port records, check
// word and spare: (mode, Net, sub-net/universe, frame rate, merge,
// protocol, RDM, unicast, unicast address).
const Bytes kPortReply = {
    0x84, 0x00, 0x00, 0x3C, 0x00, 0x00, 0x00, 0x00,                    // header, length 60
    0x01, 0x01, 0x10, 0x28, 0x01, 0x01, 0x01, 0x00, 0, 0, 0, 0,        // Output, HTP
    0x01, 0x02, 0x21, 0x19, 0x02, 0x01, 0x00, 0x00, 0, 0, 0, 0,        // Output, LTP
    0x00, 0x03, 0x32, 0x28, 0x03, 0x00, 0x01, 0x01, 192, 168, 1, 100,  // Input, unicast
    0x00, 0x7F, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0, 0, 0, 0,        // Input
    0xA1, 0x4A,                                                        // check word
    0x56, 0x78,                                                        // spare
};

}  // namespace tavrik::fuzz
