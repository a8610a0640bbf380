/*
 * Loads a firmware file in one read capped at kMaxBlocks whole blocks and maps the file reader's
 * outcomes to upgrade statuses with texts for the user. The loaded bytes are kept whole and cut
 * into numbered blocks only when a block is asked for.
 */
#include "firmware/data_block.h"

#include <algorithm>

#include "core/file_read.h"
#include "core/user_text.h"

namespace tavrik {

std::span<const std::uint8_t> FileBlocks::bytesOf(std::size_t n) const {
  // Example: for a 600-byte file and n = 2, the offset is 512 and the length is min(256, 88) = 88.
  // For n = 0 it is 256. n must be below size() so that the offset stays inside the bytes.
  const std::size_t offset = n * kBlockDataSize;
  return {bytes_.data() + offset,
          std::min(kBlockDataSize, bytes_.size() - offset)};
}

DataBlock FileBlocks::operator[](std::size_t n) const {
  const auto bytes = bytesOf(n);
  DataBlock block;
  block.length = static_cast<std::uint32_t>(bytes.size());
  // Bytes past the length keep the zeros from DataBlock's initialiser.
  std::copy(bytes.begin(), bytes.end(), block.data.begin());
  return block;
}

ImageStatus loadFirmwareImage(const std::filesystem::path& path, FirmwareImage* out) {
  *out = FirmwareImage{};
  // The cap is 65536 × 256 bytes (16 MiB). A larger file is reported as TooLarge instead of being
  // read in full.
  auto read = readRegularFileBytes(path, kMaxBlocks * kBlockDataSize);
  switch (read.status) {
    case FileReadStatus::Ok: break;
    case FileReadStatus::CannotOpen:
    // A folder is reported the same way as a file that cannot be opened.
    case FileReadStatus::Folder: return ImageStatus::CannotOpen;
    case FileReadStatus::NotRegular: return ImageStatus::NotAFile;
    case FileReadStatus::TooLarge: return ImageStatus::TooLarge;
    case FileReadStatus::ReadError: return ImageStatus::ReadError;
  }
  // A zero-byte file reads as Ok but would give no block to send, so it gets its own status.
  if (read.bytes.empty()) return ImageStatus::Empty;
  out->fileSize = static_cast<std::uint32_t>(read.bytes.size());
  out->blocks = FileBlocks(std::move(read.bytes));
  return ImageStatus::Ok;
}

const char* imageStatusText(ImageStatus status) {
  switch (status) {
    case ImageStatus::Ok: return "";
    case ImageStatus::CannotOpen: return TAVRIK_TEXT("ModelText", "Can't Open file ");
    case ImageStatus::ReadError: return TAVRIK_TEXT("ModelText", "Error: read file");
    case ImageStatus::Empty: return TAVRIK_TEXT("ModelText", "The upgrade file is empty: there is nothing to send!");
    case ImageStatus::NotAFile:
      return TAVRIK_TEXT("ModelText", "The upgrade file is not a regular file (a FIFO or a device): it is not read!");
    case ImageStatus::TooLarge:
      return TAVRIK_TEXT("ModelText",
                         "The upgrade file is too large: at most 65536 blocks of 256 bytes (16 MiB) can be numbered!");
  }
  return "";
}

}  // namespace tavrik
