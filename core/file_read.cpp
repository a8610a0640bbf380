#include "core/file_read.h"

namespace tavrik {

namespace {

std::string sizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace

std::string fileReadText(const FileRead& read, std::size_t maxBytes) {
  switch (read.status) {
    case FileReadStatus::Ok: return "";
    case FileReadStatus::CannotOpen: return "cannot be opened (" + read.reason + ")";
    case FileReadStatus::Folder: return "is a folder, not a file";
    case FileReadStatus::NotRegular: return "is not a regular file (a FIFO, device or socket); it is not read";
    case FileReadStatus::TooLarge: return "larger than " + sizeText(maxBytes);
    case FileReadStatus::ReadError: return "cannot be read (" + read.reason + ")";
  }
  return "";
}

}  // namespace tavrik
