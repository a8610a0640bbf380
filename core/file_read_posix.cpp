#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "core/file_read.h"

namespace tavrik {

namespace {

template <class Bytes>
FileReadOf<Bytes> failed(FileReadStatus status, int error = 0) {
  FileReadOf<Bytes> read;
  read.status = status;
  if (error != 0) read.reason = std::strerror(error);
  return read;
}

FileReadStatus kindOf(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return FileReadStatus::Folder;
  return S_ISREG(info.st_mode) ? FileReadStatus::Ok : FileReadStatus::NotRegular;
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

template <class Bytes>
FileReadOf<Bytes> readWhole(const std::filesystem::path& path, std::size_t maxBytes) {
  using Read = FileReadOf<Bytes>;
  // Looked at before opening: opening some devices acts on them.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return failed<Bytes>(FileReadStatus::CannotOpen, errno);
  if (kindOf(info) != FileReadStatus::Ok) return failed<Bytes>(kindOf(info));
  // O_NONBLOCK: should a FIFO take the name between the look and the open,
  // the open still returns at once and the second look refuses it.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) return failed<Bytes>(FileReadStatus::CannotOpen, errno);
  if (::fstat(fd.get(), &info) != 0) return failed<Bytes>(FileReadStatus::ReadError, errno);
  if (kindOf(info) != FileReadStatus::Ok) return failed<Bytes>(kindOf(info));
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return failed<Bytes>(FileReadStatus::TooLarge);
  Read read;
  // A byte more than the size, so that the read finding the end needs no
  // larger buffer (and no copy of the whole file).
  read.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t used = 0;
  // One byte past the bound is asked for, so a file that grew is noticed.
  while (true) {
    if (used == read.bytes.size()) {
      if (used > maxBytes) return failed<Bytes>(FileReadStatus::TooLarge);
      read.bytes.resize(std::min(maxBytes + 1, used + 65536));
    }
    const ssize_t n = ::read(fd.get(), read.bytes.data() + used, read.bytes.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return failed<Bytes>(FileReadStatus::ReadError, errno);
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  if (used > maxBytes) return failed<Bytes>(FileReadStatus::TooLarge);
  read.bytes.resize(used);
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
