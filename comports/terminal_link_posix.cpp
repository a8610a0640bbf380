#include "comports/terminal_link.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "comports/pty_bridge.h"

namespace tavrik::comports {

namespace {

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// The link's current target, or "" when it is no link.
std::string linkTarget(const std::string& link) {
  std::vector<char> buffer(4096);
  const ssize_t length = readlink(link.c_str(), buffer.data(), buffer.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size()) return "";
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

// A link of ours that an earlier bridge, ended without removing it, left
// behind: the user's own link to a pseudo-terminal whose terminal is gone.
// A link that leads anywhere else, or to a terminal another program now
// holds, is not ours to replace.
bool isStaleTerminalLink(const std::string& link, const struct stat& existing) {
  if (!S_ISLNK(existing.st_mode) || existing.st_uid != getuid()) return false;
  const std::string target = linkTarget(link);
  constexpr std::string_view kTerminals = "/dev/pts/";
  if (target.rfind(kTerminals, 0) != 0 || target.size() == kTerminals.size() ||
      target.find_first_not_of("0123456789", kTerminals.size()) != std::string::npos)
    return false;
  struct stat terminal {};
  return stat(target.c_str(), &terminal) != 0 && errno == ENOENT;
}

// Makes folder (owner only) unless it exists.
bool makeFolder(const std::string& folder) {
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

bool placeTerminalLink(const std::string& link, const std::string& target, std::string* error) {
  struct stat existing {};
  if (lstat(link.c_str(), &existing) == 0 && !isStaleTerminalLink(link, existing)) {
    *error = link + " exists and is not a link this program left to a terminal that is gone; it is left alone";
    return false;
  }
  // A link made beside the final name and renamed over it: a program never
  // sees the name missing or half made. symlink() never follows nor
  // replaces what is there.
  const std::string temporary = link + ".new" + std::to_string(getpid());
  if (symlink(target.c_str(), temporary.c_str()) != 0) {
    *error = systemError("cannot make the link " + link);
    return false;
  }
  if (rename(temporary.c_str(), link.c_str()) != 0) {
    *error = systemError("cannot make the link " + link);
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

void removeTerminalLink(const std::string& link, const std::string& target) {
  if (!link.empty() && linkTarget(link) == target) unlink(link.c_str());
}

std::string defaultLinkPath(int comNumber) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return "";
  const std::string folder = std::string(runtime) + "/tavrik";
  if (!makeFolder(folder)) return "";
  return folder + "/ttyCOM" + std::to_string(comNumber);
}

}  // namespace tavrik::comports
