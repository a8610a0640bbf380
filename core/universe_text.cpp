/*
 * Splits a Port-Address into Net (bits 8 and up), Sub-Net (bits 4..7) and Universe (bits 0..3). It
 * formats the result either as the list's number counted from 1 followed by the hex triple, or as
 * a longer explanatory tooltip.
 */
#include "core/universe_text.h"

#include <charconv>
#include <cstdio>

#include "core/bytes.h"

namespace tavrik {
UniverseTriple tripleOf(std::uint32_t portAddress) {
  // For example, 291 = 0x123 gives Net 1, Sub-Net 2, Universe 3; Net is not masked, so every bit
  // above bit 7 stays in it.
  return {static_cast<unsigned>(portAddress >> 8), static_cast<unsigned>(portAddress >> 4) & 0x0F,
          static_cast<unsigned>(portAddress) & 0x0F};
}

std::string universeNumberText(std::uint32_t portAddress) {
  // Put together by hand, not printf: a list of tens of thousands shows one per row.
  const UniverseTriple t = tripleOf(portAddress);
  char number[12];
  // Twelve bytes hold any 32-bit value plus one (at most ten digits); to_chars returns the end of
  // the digits, which bounds the string.
  std::string text(number, std::to_chars(number, number + sizeof number, std::uint64_t{portAddress} + 1).ptr);
  text += " ( ";
  // Net is written with two hex digits, Sub-Net and Universe with one each: 291 gives "292 (
  // 01-2-3 )".
  appendUpperHex(text, t.net, 2);
  text += '-';
  appendUpperHex(text, t.subNet, 1);
  text += '-';
  appendUpperHex(text, t.universe, 1);
  text += " )";
  return text;
}

std::string universeTooltip(std::uint32_t portAddress) {
  const UniverseTriple t = tripleOf(portAddress);
  char text[200];
  // The same triple is printed twice, once in decimal and once in the hex form the list uses;
  // snprintf cuts the text at 200 bytes.
  std::snprintf(text, sizeof text,
                "Universe %lu (counted from 1, as the device list shows it) is Art-Net Port-Address %lu "
                "(counted from 0): Net %u, Sub-Net %u, Universe %u, written %02X-%X-%X.",
                static_cast<unsigned long>(portAddress) + 1, static_cast<unsigned long>(portAddress), t.net, t.subNet,
                t.universe, t.net, t.subNet, t.universe);
  return text;
}

}  // namespace tavrik
