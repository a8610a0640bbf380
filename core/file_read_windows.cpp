#include <fstream>
#include <system_error>

#include "core/file_read.h"

namespace tavrik {

namespace {

FileRead failed(FileReadStatus status, const std::string& reason = "") {
  FileRead read;
  read.status = status;
  read.reason = reason;
  return read;
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) return failed(FileReadStatus::CannotOpen, ec.message());
  if (!std::filesystem::exists(status)) return failed(FileReadStatus::CannotOpen, "No such file or directory");
  if (std::filesystem::is_directory(status)) return failed(FileReadStatus::Folder);
  if (!std::filesystem::is_regular_file(status)) return failed(FileReadStatus::NotRegular);
  std::ifstream in(path, std::ios::binary);
  if (!in) return failed(FileReadStatus::CannotOpen, "no permission, or in use");
  FileRead read;
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    read.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (read.bytes.size() > maxBytes) return failed(FileReadStatus::TooLarge);
  }
  if (in.bad()) return failed(FileReadStatus::ReadError, "a read failed");
  read.status = FileReadStatus::Ok;
  return read;
}

}  // namespace tavrik
