#pragma once
// Reading a file the user named, with bounds a hostile or careless choice
// cannot pass: only a regular file is read (a FIFO would block, a device
// such as /dev/zero would never end), and at most maxBytes of it.
#include <cstddef>
#include <filesystem>
#include <string>

#include "core/file_read_bytes.h"

namespace tavrik {

enum class FileReadStatus {
  Ok,
  CannotOpen,  // missing, or no permission
  Folder,      // a folder
  NotRegular,  // a FIFO, a device node or a socket
  TooLarge,    // more than maxBytes
  ReadError,   // a read failed part-way
};

template <class Bytes>
struct FileReadOf {
  FileReadStatus status = FileReadStatus::CannotOpen;
  Bytes bytes;         // the whole file when status is Ok
  std::string reason;  // the system's words for CannotOpen and ReadError
};
using FileRead = FileReadOf<std::string>;

// Reads the whole file at path when it is a regular file of at most
// maxBytes. Never blocks on a FIFO or a device. Any thread.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);
// The same read for a file of megabytes that is used as bytes, not text.
FileReadOf<FileBytes> readRegularFileBytes(const std::filesystem::path& path, std::size_t maxBytes);

// "is a folder", "is not a regular file (a FIFO, device or socket)",
// "larger than 16 MiB", "cannot be opened (No such file or directory)"...
// for a status other than Ok; maxBytes as given to the read.
std::string fileReadText(const FileRead& read, std::size_t maxBytes);

}  // namespace tavrik
