#pragma once
// What the golden block headers share: a block written field by field, each
// field a literal with its offset in a comment beside it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tavrik::golden {

using Bytes = std::vector<std::uint8_t>;

inline void add(Bytes& b, std::initializer_list<std::uint8_t> bytes) { b.insert(b.end(), bytes); }

// A text field: the text, a NUL, then `after` repeated up to its width.
inline void addText(Bytes& b, const std::string& text, std::size_t width, std::uint8_t after = 0) {
  b.insert(b.end(), text.begin(), text.end());
  b.push_back(0);
  b.insert(b.end(), width - text.size() - 1, after);
}

// Bytes no page shows: first, first + 1, ... so that each stands apart.
inline void addRun(Bytes& b, std::uint8_t first, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) b.push_back(static_cast<std::uint8_t>(first + i));
}

template <std::size_t N>
std::array<std::uint8_t, N> asBlock(const Bytes& b) {
  std::array<std::uint8_t, N> block{};
  std::copy_n(b.begin(), std::min(N, b.size()), block.begin());
  return block;
}

}  // namespace tavrik::golden
