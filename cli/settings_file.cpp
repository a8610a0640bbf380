/*
 * Finds the per-user Tavrik INI file and pulls one "Group/Key" value out of it without Qt.
 * readIniSetting reads the whole file through readRegularFile under kMaxSettingsFileBytes, then
 * scans it line by line. Each section header it passes decides whether the lines below belong to
 * the wanted group. The first matching key inside that group gives the value.
 */
#include "cli/settings_file.h"

#include <cstdlib>
#include <string_view>

#include "core/file_read.h"

namespace tavrik::cli {

namespace {

// Strips spaces, tabs and carriage returns at both ends, so CRLF files and padded keys still
// compare equal; an all-blank line becomes an empty string.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::filesystem::path tavrikSettingsFile() {
#ifdef _WIN32
  return {};
#else
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // An XDG_CONFIG_HOME that is set but empty counts as unset, so the HOME fallback is used.
  if (config != nullptr && *config != '\0') return std::filesystem::path(config) / "Tavrik" / "Tavrik.conf";
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') return {};
  return std::filesystem::path(home) / ".config" / "Tavrik" / "Tavrik.conf";
#endif
}

std::optional<std::string> readIniSetting(const std::filesystem::path& path, const std::string& name,
                                          std::string* problem) {
  const auto slash = name.find('/');
  // A name with no slash has no group and is never looked up; an empty path gives nullopt and
  // leaves *problem untouched.
  if (path.empty() || slash == std::string::npos) return std::nullopt;
  const FileRead read = readRegularFile(path, kMaxSettingsFileBytes);
  if (read.status != FileReadStatus::Ok) {
    // No settings file is the usual case, not a problem.
    const bool missing = read.status == FileReadStatus::CannotOpen && !std::filesystem::exists(path);
    if (problem != nullptr && !missing) *problem = path.string() + ": " + fileReadText(read, kMaxSettingsFileBytes);
    return std::nullopt;
  }
  const std::string section = "[" + name.substr(0, slash) + "]";
  const std::string key = name.substr(slash + 1);
  std::string_view rest(read.bytes);
  bool inSection = false;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string line = trimmed(std::string(rest.substr(0, end)));
    // When the last line has no newline, end is npos and the whole rest is consumed, which ends
    // the loop.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (!line.empty() && line.front() == '[') {
      // Every header, matching or not, switches the section, so a key under a later group is not
      // taken.
      inSection = line == section;
      continue;
    }
    const auto equals = line.find('=');
    // Keys compare after trimming, so "Port = 5" matches key Port and gives "5"; lines without '='
    // are skipped.
    if (inSection && equals != std::string::npos && trimmed(line.substr(0, equals)) == key)
      return trimmed(line.substr(equals + 1));
  }
  return std::nullopt;
}

}  // namespace tavrik::cli
