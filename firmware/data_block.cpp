#include "firmware/data_block.h"

#include <algorithm>
#include <fstream>

namespace tavrik {

std::vector<DataBlock> cutIntoBlocks(std::span<const std::uint8_t> bytes) {
  std::vector<DataBlock> blocks;
  blocks.reserve((bytes.size() + kBlockDataSize - 1) / kBlockDataSize);
  for (std::size_t offset = 0; offset < bytes.size(); offset += kBlockDataSize) {
    const std::size_t length = std::min(kBlockDataSize, bytes.size() - offset);
    DataBlock& block = blocks.emplace_back();
    block.length = static_cast<std::uint32_t>(length);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset), length, block.data.begin());
  }
  return blocks;
}

ImageStatus loadFirmwareImage(const std::filesystem::path& path, FirmwareImage* out) {
  *out = FirmwareImage{};
  std::ifstream in(path, std::ios::binary);
  if (!in) return ImageStatus::CannotOpen;
  FirmwareImage image;
  std::uint64_t size = 0;
  while (true) {
    DataBlock block;
    in.read(reinterpret_cast<char*>(block.data.data()), kBlockDataSize);
    if (in.bad()) return ImageStatus::ReadError;
    block.length = static_cast<std::uint32_t>(in.gcount());
    if (block.length == 0) break;
    // Refused before the whole of a very large file is read into memory.
    if (image.blocks.size() == kMaxBlocks) return ImageStatus::TooLarge;
    size += block.length;
    image.blocks.push_back(block);
    if (block.length < kBlockDataSize) break;
  }
  if (image.blocks.empty()) return ImageStatus::Empty;
  image.fileSize = static_cast<std::uint32_t>(size);
  *out = std::move(image);
  return ImageStatus::Ok;
}

const char* imageStatusText(ImageStatus status) {
  switch (status) {
    case ImageStatus::Ok: return "";
    case ImageStatus::CannotOpen: return "Can't Open file ";
    case ImageStatus::ReadError: return "Error: read file";
    case ImageStatus::Empty: return "The upgrade file is empty: there is nothing to send!";
    case ImageStatus::TooLarge: return "The upgrade file is too large: at most 65536 blocks of 256 bytes (16 MiB) can be numbered!";
  }
  return "";
}

}  // namespace tavrik
