#include "firmware/data_block.h"

#include <algorithm>

#include "core/file_read.h"
#include "settings/user_text.h"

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
  const FileRead read = readRegularFile(path, kMaxBlocks * kBlockDataSize);
  switch (read.status) {
    case FileReadStatus::Ok: break;
    case FileReadStatus::CannotOpen:
    case FileReadStatus::Folder: return ImageStatus::CannotOpen;
    case FileReadStatus::NotRegular: return ImageStatus::NotAFile;
    case FileReadStatus::TooLarge: return ImageStatus::TooLarge;
    case FileReadStatus::ReadError: return ImageStatus::ReadError;
  }
  if (read.bytes.empty()) return ImageStatus::Empty;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(read.bytes.data());
  out->fileSize = static_cast<std::uint32_t>(read.bytes.size());
  out->blocks = cutIntoBlocks({bytes, read.bytes.size()});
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
