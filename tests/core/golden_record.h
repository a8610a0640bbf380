#pragma once
// One device record as a device sends it, every field non-zero, written out
// byte by byte so that no offset constant of the code or of the simulator
// can agree with itself: type 0x90000008 (Pavo-DMX8), key bytes 5A 17,
// MAC 00:1A:2B:3C:4D:5E, 192.168.1.20, "Stage-Left", Net 1, Sub-Net 2,
// Universe 3, four universes, "Truss 3 DMX".
#include <array>
#include <cstdint>

namespace tavrik::test {

inline constexpr std::array<std::uint8_t, 88> kGoldenRecord = {
    0x08, 0x00, 0x00, 0x90,                          //  0 type code, little-endian
    0x5A, 0x17,                                      //  4 key bytes
    0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E,              //  6 MAC address
    192, 168, 1, 20,                                 // 12 IPv4 address
    'S', 't', 'a', 'g', 'e', '-', 'L', 'e',          // 16 name (32)
    'f', 't', 0, 0, 0, 0, 0, 0,                      //
    0, 0, 0, 0, 0, 0, 0, 0,                          //
    0, 0, 0, 0, 0, 0, 0, 0,                          //
    0x01,                                            // 48 Net
    0x23,                                            // 49 Sub-Net 2, Universe 3
    0x00,                                            // 50 reserved
    0x04,                                            // 51 universe count
    0x00, 0x00, 0x00, 0x00,                          // 52 reserved
    'T', 'r', 'u', 's', 's', ' ', '3', ' ',          // 56 description (32)
    'D', 'M', 'X', 0, 0, 0, 0, 0,                    //
    0, 0, 0, 0, 0, 0, 0, 0,                          //
    0, 0, 0, 0, 0, 0, 0, 0,                          //
};

}  // namespace tavrik::test
