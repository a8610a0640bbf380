#pragma once
// The check word's long runs folded sixteen bytes a step by carry-less
// multiplication, on processors that have it (x86-64 with PCLMULQDQ): a
// few instructions a step where the tables take one lookup a byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tavrik {

constexpr std::size_t kFoldStep = 16;
// Shorter runs are left to the tables: the fold's start takes two steps.
constexpr std::size_t kFoldMinimum = 2 * kFoldStep;
using FoldedBytes = std::array<std::uint8_t, kFoldStep>;

// Takes data from check word crc and writes to *out 16 bytes whose word,
// taken from 0, is the word of data taken from crc. False, *out untouched,
// for data shorter than kFoldMinimum or where the processor cannot multiply
// without carries.
bool foldCheckWord(std::uint16_t crc, std::span<const std::uint8_t> data, FoldedBytes* out);

}  // namespace tavrik
