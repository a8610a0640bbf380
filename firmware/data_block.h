#pragma once
// A firmware image cut into the numbered 256-byte blocks that the upgrade
// packets carry: block n holds file bytes 256 n to 256 n + 255, and only the
// last block may be shorter.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <utility>

#include "core/file_read_bytes.h"

namespace tavrik {

constexpr std::size_t kBlockDataSize = 256;
// The packet numbers its block in 16 bits: a longer file cannot be sent.
constexpr std::size_t kMaxBlocks = 65536;

struct DataBlock {
  std::uint32_t length = 0;  // valid bytes at the start of data, 1 to 256
  std::array<std::uint8_t, kBlockDataSize> data{};
};

// A file's blocks, kept as the file's bytes alone, so that a loaded file
// is held once, not twice.
class FileBlocks {
 public:
  FileBlocks() = default;
  explicit FileBlocks(FileBytes bytes) : bytes_(std::move(bytes)) {}
  explicit FileBlocks(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // Blocks of 256, the last one shorter when the size is not a multiple of
  // 256; no block for no bytes.
  std::size_t size() const { return (bytes_.size() + kBlockDataSize - 1) / kBlockDataSize; }
  bool empty() const { return bytes_.empty(); }
  // The bytes of block n (below size()), seen in the file: 1 to 256 of them.
  std::span<const std::uint8_t> bytesOf(std::size_t n) const;
  // Block n (below size()) copied out, zero past its length.
  DataBlock operator[](std::size_t n) const;

 private:
  FileBytes bytes_;
};

struct FirmwareImage {
  std::uint32_t fileSize = 0;
  FileBlocks blocks;
};

enum class ImageStatus {
  Ok,
  CannotOpen,  // the file cannot be opened for reading (or is a folder)
  NotAFile,    // a FIFO, a device or a socket: never read, it could block or never end
  ReadError,   // a read failed part-way
  Empty,       // 0 bytes: nothing to send
  TooLarge,    // more than kMaxBlocks blocks
};

// Reads the file at path into *out (its size and its blocks). On anything but
// Ok, *out is left empty.
ImageStatus loadFirmwareImage(const std::filesystem::path& path, FirmwareImage* out);

// What the user is told for a status other than Ok ("" for Ok).
const char* imageStatusText(ImageStatus status);

}  // namespace tavrik
