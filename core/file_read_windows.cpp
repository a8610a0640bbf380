/*
 * Reads a regular file whole with the standard library. The path's status is checked first, so a
 * folder or other non-regular file is refused by its kind and never opened. The file is then read
 * in 64 KiB chunks appended to the bytes, ending with TooLarge as soon as more than maxBytes has
 * gathered. Where the stream reports no system error, failures carry fixed words as their reason.
 */
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/file_read.h"

namespace tavrik {

namespace {

template <class Bytes>
FileReadOf<Bytes> failed(FileReadStatus status, const std::string& reason = "") {
  FileReadOf<Bytes> read;
  read.status = status;
  read.reason = reason;
  return read;
}

template <class Bytes>
FileReadOf<Bytes> readWhole(const std::filesystem::path& path, std::size_t maxBytes) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec) return failed<Bytes>(FileReadStatus::CannotOpen, ec.message());
  // A missing path sets no error code; it only yields a status that does not exist.
  if (!std::filesystem::exists(status)) return failed<Bytes>(FileReadStatus::CannotOpen, "No such file or directory");
  if (std::filesystem::is_directory(status)) return failed<Bytes>(FileReadStatus::Folder);
  if (!std::filesystem::is_regular_file(status)) return failed<Bytes>(FileReadStatus::NotRegular);
  std::ifstream in(path, std::ios::binary);
  if (!in) return failed<Bytes>(FileReadStatus::CannotOpen, "no permission, or in use");
  FileReadOf<Bytes> read;
  char chunk[65536];
  // The last, partial chunk fails the read but leaves gcount above 0, so it is still kept: a
  // 100000-byte file arrives as 65536 then 34464 bytes.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    const std::size_t used = read.bytes.size();
    read.bytes.resize(used + static_cast<std::size_t>(in.gcount()));
    std::memcpy(read.bytes.data() + used, chunk, static_cast<std::size_t>(in.gcount()));
    // Checked after each append, so at most one chunk past maxBytes is held before the refusal.
    if (read.bytes.size() > maxBytes) return failed<Bytes>(FileReadStatus::TooLarge);
  }
  if (in.bad()) return failed<Bytes>(FileReadStatus::ReadError, "a read failed");
  read.status = FileReadStatus::Ok;
  return read;
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  return readWhole<std::string>(path, maxBytes);
}

FileReadOf<FileBytes> readRegularFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
  return readWhole<FileBytes>(path, maxBytes);
}

}  // namespace tavrik
