/*
 * Turns a FileRead's status into the user's words for why the file was not read, and returns ""
 * for Ok. For CannotOpen and ReadError, the system's reason is set into a template. For TooLarge,
 * the bound is written in the largest unit that divides it exactly.
 */
#include "core/file_read.h"

#include "core/user_text.h"

namespace tavrik {

namespace {

// The reason is the system's own words: data.
const UserTemplate kCannotOpen{TAVRIK_TEXT("ModelText", "cannot be opened (%1)")};
const UserTemplate kCannotRead{TAVRIK_TEXT("ModelText", "cannot be read (%1)")};
const UserTemplate kLargerThan{TAVRIK_TEXT("ModelText", "larger than %1"), {Piece::Word}};
const UserTemplate kMiB{TAVRIK_TEXT("ModelText", "%1 MiB"), {Piece::Number}};
const UserTemplate kKiB{TAVRIK_TEXT("ModelText", "%1 KiB"), {Piece::Number}};
const UserTemplate kBytes{TAVRIK_TEXT("ModelText", "%1 bytes"), {Piece::Number}};

// Uses MiB only for a whole number of MiB and KiB only for a whole number of KiB. For example,
// 16777216 gives "16 MiB", 3072 gives "3 KiB" and 1536 (3072 / 2, not a multiple of 1024) gives
// "1536 bytes".
std::string sizeText(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0) return kMiB({std::to_string(bytes >> 20)});
  if (bytes >= 1024 && bytes % 1024 == 0) return kKiB({std::to_string(bytes >> 10)});
  return kBytes({std::to_string(bytes)});
}

}  // namespace

std::string fileReadText(const FileRead& read, std::size_t maxBytes) {
  switch (read.status) {
    case FileReadStatus::Ok: return "";
    case FileReadStatus::CannotOpen: return kCannotOpen({read.reason});
    case FileReadStatus::Folder: return TAVRIK_TEXT("ModelText", "is a folder, not a file");
    case FileReadStatus::NotRegular:
      return TAVRIK_TEXT("ModelText", "is not a regular file (a FIFO, device or socket); it is not read");
    case FileReadStatus::TooLarge: return kLargerThan({sizeText(maxBytes)});
    case FileReadStatus::ReadError: return kCannotRead({read.reason});
  }
  return "";
}

}  // namespace tavrik
