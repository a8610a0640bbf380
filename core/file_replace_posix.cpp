#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include "core/file_replace.h"
#include "core/user_text.h"

namespace tavrik {

namespace {

constexpr int kNameTries = 64;

// The reason is the system's own words, the folder a path: data.
const UserTemplate kCannotWrite{TAVRIK_TEXT("ModelText", "cannot be written (%1)")};
const UserTemplate kCannotWriteIn{TAVRIK_TEXT("ModelText", "cannot be written (%1 in %2)")};

std::string systemWords(int error) { return std::strerror(error); }

// The regular file that path names, following symbolic links; "" with
// *problem set when path is something else. A missing path is its own target.
std::string targetOf(const std::string& path, std::string* problem) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return path;
    *problem = kCannotWrite({systemWords(errno)});
    return "";
  }
  if (S_ISLNK(info.st_mode) && ::stat(path.c_str(), &info) != 0) {
    *problem = TAVRIK_TEXT("ModelText", "is a symbolic link to nothing; it is left alone");
    return "";
  }
  if (S_ISDIR(info.st_mode)) {
    *problem = TAVRIK_TEXT("ModelText", "is a folder; give a file name");
    return "";
  }
  if (!S_ISREG(info.st_mode)) {
    *problem = TAVRIK_TEXT("ModelText", "is not a regular file (a FIFO, device or socket); it is left alone");
    return "";
  }
  char resolved[PATH_MAX];
  if (::realpath(path.c_str(), resolved) == nullptr) {
    *problem = kCannotWrite({systemWords(errno)});
    return "";
  }
  return resolved;
}

// Creates a new file with a unique name in folder; its descriptor (and its
// name in *name), or -1 with errno set.
int createUnique(const std::filesystem::path& folder, const std::string& base, bool ownerOnly, std::string* name) {
  std::random_device random;
  std::uniform_int_distribution<unsigned> digit(0, 15);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    std::string suffix;
    for (int i = 0; i < 12; ++i) suffix += "0123456789abcdef"[digit(random)];
    *name = (folder / ("." + base + "." + suffix + ".tmp")).string();
    const int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          ownerOnly ? 0600 : 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The rename itself reaches the disk only when the folder is synced.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string replaceFile(const std::filesystem::path& path, std::string_view text, bool ownerOnly) {
  const std::string shown = path.string();
  std::string problem;
  const std::filesystem::path target = targetOf(shown, &problem);
  if (target.empty()) return shown + ": " + problem;
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::string temporary;
  const int fd = createUnique(folder, target.filename().string(), ownerOnly, &temporary);
  if (fd < 0) return shown + ": " + kCannotWriteIn({systemWords(errno), folder.string()});
  const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
  const int writeError = errno;
  if (::close(fd) != 0 || !written) {
    ::unlink(temporary.c_str());
    return shown + ": " + kCannotWrite({systemWords(written ? errno : writeError)});
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(temporary.c_str());
    return shown + ": " + kCannotWrite({systemWords(renameError)});
  }
  syncFolder(folder);
  return "";
}

}  // namespace tavrik
