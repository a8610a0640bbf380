#pragma once
// Storage for a large file read whole: growing it does not clear the new
// bytes first (the read writes them anyway), and where the system allows it
// the block sits in large pages, so a megabyte costs one page fault instead
// of hundreds. Contents past size() are undefined until written.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

namespace tavrik {

// Frees a FileBytes block the way its capacity had it allocated.
struct FileBytesRelease {
  std::size_t capacity = 0;
  void operator()(std::uint8_t* data) const;
};

class FileBytes {
 public:
  FileBytes() = default;
  explicit FileBytes(std::span<const std::uint8_t> bytes);
  FileBytes(const FileBytes& other) : FileBytes(std::span(other.data(), other.size())) {}
  FileBytes(FileBytes&& other) noexcept : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0)) {}
  FileBytes& operator=(FileBytes other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
  }

  // Keeps the first min(size(), n) bytes; any bytes added are undefined.
  void resize(std::size_t n);
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint8_t* data() { return data_.get(); }
  const std::uint8_t* data() const { return data_.get(); }

 private:
  std::unique_ptr<std::uint8_t[], FileBytesRelease> data_;
  std::size_t size_ = 0;
};

}  // namespace tavrik
