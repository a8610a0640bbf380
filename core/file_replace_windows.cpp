#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "core/file_replace.h"
#include "core/user_text.h"

namespace tavrik {

namespace {

constexpr int kNameTries = 64;

// The reason is the system's own words: data.
const UserTemplate kCannotWrite{TAVRIK_TEXT("ModelText", "cannot be written (%1)")};

// The file path names (links followed); empty with *problem set when it
// is something other than a regular file. A missing path is its own target.
std::filesystem::path targetOf(const std::filesystem::path& path, std::string* problem) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) return path;
  if (std::filesystem::is_directory(status)) {
    *problem = TAVRIK_TEXT("ModelText", "is a folder; give a file name");
    return {};
  }
  if (!std::filesystem::is_regular_file(status)) {
    *problem = TAVRIK_TEXT("ModelText", "is not a regular file (a device); it is left alone");
    return {};
  }
  const auto resolved = std::filesystem::canonical(path, ec);
  return ec ? path : resolved;
}

// Creates a new file with a unique name beside the target; -1 on failure.
int createUnique(const std::filesystem::path& target, std::filesystem::path* name) {
  std::random_device random;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    std::wstring suffix;
    for (int i = 0; i < 12; ++i) suffix += L"0123456789abcdef"[digit(random)];
    *name = target;
    name->replace_filename(L"." + target.filename().wstring() + L"." + suffix + L".tmp");
    const int fd =
        ::_wopen(name->c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const int n = ::_write(fd, text.data(), static_cast<unsigned>(std::min<std::size_t>(text.size(), 1 << 20)));
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

// Windows gives a new file the folder's rights: ownerOnly has no separate
// form here.
std::string replaceFile(const std::filesystem::path& path, std::string_view text, bool /*ownerOnly*/) {
  const std::string shown = path.string();
  std::string problem;
  const std::filesystem::path target = targetOf(path, &problem);
  if (target.empty()) return shown + ": " + problem;
  std::filesystem::path temporary;
  const int fd = createUnique(target, &temporary);
  if (fd < 0) return shown + ": " + kCannotWrite({std::strerror(errno)});
  const bool written = writeAll(fd, text) && ::_commit(fd) == 0;
  if (::_close(fd) != 0 || !written) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return shown + ": " + TAVRIK_TEXT("ModelText", "cannot be written (disk full?)");
  }
  std::error_code ec;
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return shown + ": " + kCannotWrite({ec.message()});
  }
  return "";
}

}  // namespace tavrik
