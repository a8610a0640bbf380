/*
 * Turns text in the registry editor's export form into a MemoryRegistry, one line at a time.
 * loadRegistryFile reads the file within kMaxRegistryFileBytes and hands it to parseRegistryText.
 * Each line is trimmed first. Blank lines, ';' comments and header lines are skipped. A bracketed
 * line sets the current key path, and each later value line is stored under that path. The first
 * line that is refused ends the parse, with "line N: reason" in *error.
 */
#include "comports/registry_file.h"

#include <sstream>

#include "core/bytes.h"
#include "core/file_read.h"

namespace tavrik::comports {

namespace {

constexpr std::string_view kRootLong = "HKEY_LOCAL_MACHINE\\";
constexpr std::string_view kRootShort = "HKLM\\";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Strips spaces, tabs and the CR that CRLF files leave after getline; a line of only those becomes
// "".
std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

// Compares ASCII letters case-insensitively; the casts to unsigned char keep std::toupper away
// from negative char values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[i])) != std::toupper(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

// A quoted string from text[*pos] (at the opening quote); moves *pos past
// the closing quote. nullopt when it is not closed.
std::optional<std::string> quoted(const std::string& text, std::size_t* pos) {
  if (*pos >= text.size() || text[*pos] != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = *pos + 1; i < text.size(); ++i) {
    if (text[i] == '"') {
      *pos = i + 1;
      return out;
    }
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    out.push_back(text[i]);
  }
  return std::nullopt;
}

std::optional<std::uint32_t> dword(std::string_view hex) {
  // At most eight digits, so value * 16 cannot overflow 32 bits; "0201a8c0" gives 0x0201A8C0.
  if (hex.empty() || hex.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : hex) {
    const int digit = hexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint32_t>(digit);
  }
  return value;
}

// "[HKEY_LOCAL_MACHINE\path]" into path; "" and a reason when refused.
std::string keyPath(const std::string& line, std::string* reason) {
  // line is never empty here, because the caller has already seen '[' at line[0].
  if (line.back() != ']') {
    *reason = "a key line ends with ']'";
    return "";
  }
  const std::string_view inside(line.data() + 1, line.size() - 2);
  for (std::string_view root : {kRootLong, kRootShort})
    if (startsWithNoCase(inside, root) && inside.size() > root.size()) {
      std::string path(inside.substr(root.size()));
      while (!path.empty() && path.back() == '\\') path.pop_back();
      return path;
    }
  *reason = "only keys under HKEY_LOCAL_MACHINE are read";
  return "";
}

// "name"=dword:hex or "name"="text" into the key at path; "" or a reason.
std::string valueLine(const std::string& line, const std::string& path, MemoryRegistry& registry) {
  if (path.empty()) return "a value comes before any [key] line";
  std::size_t pos = 0;
  const auto name = quoted(line, &pos);
  if (!name) return "expected \"name\"=value";
  // No space is allowed between the closing quote and '='.
  if (pos >= line.size() || line[pos] != '=') return "expected '=' after the value name";
  const std::string rest = line.substr(pos + 1);
  if (startsWithNoCase(rest, kDwordPrefix)) {
    const auto value = dword(std::string_view(rest).substr(kDwordPrefix.size()));
    if (!value) return "dword: takes one to eight hex digits";
    registry.setU32(path, *name, *value);
    return "";
  }
  std::size_t textPos = 0;
  const auto text = quoted(rest, &textPos);
  // The quoted text must end the line; anything after the closing quote is refused.
  if (!text || textPos != rest.size()) return "a value is dword:XXXXXXXX or a \"quoted string\"";
  registry.setString(path, *name, *text);
  return "";
}

bool isHeader(const std::string& line) {
  return line == "REGEDIT4" || line.rfind("Windows Registry Editor Version", 0) == 0;
}

}  // namespace

std::optional<MemoryRegistry> parseRegistryText(std::istream& text, std::string* error) {
  MemoryRegistry registry;
  std::string path;
  std::string raw;
  for (int number = 1; std::getline(text, raw); ++number) {
    // Measured on the raw line, before the BOM and whitespace are removed.
    if (raw.size() > kMaxRegistryLineChars) {
      *error = "line " + std::to_string(number) + ": longer than " + std::to_string(kMaxRegistryLineChars) +
               " characters";
      return std::nullopt;
    }
    if (number == 1 && raw.rfind(kUtf8Bom, 0) == 0) raw.erase(0, kUtf8Bom.size());
    const std::string line = trimmed(raw);
    std::string reason;
    if (line.empty() || line[0] == ';' || isHeader(line)) continue;
    if (line[0] == '[') {
      path = keyPath(line, &reason);
      // The key is added even when no values follow, so an empty [key] still exists in the result.
      if (!path.empty()) registry.addKey(path);
    } else {
      reason = valueLine(line, path, registry);
    }
    if (!reason.empty()) {
      *error = "line " + std::to_string(number) + ": " + reason;
      return std::nullopt;
    }
  }
  return registry;
}

std::optional<MemoryRegistry> loadRegistryFile(const std::string& path, std::string* error) {
  const FileRead read = readRegularFile(path, kMaxRegistryFileBytes);
  if (read.status != FileReadStatus::Ok) {
    *error = path + ": " + fileReadText(read, kMaxRegistryFileBytes);
    return std::nullopt;
  }
  std::istringstream text(read.bytes);
  auto registry = parseRegistryText(text, error);
  // Puts the file path in front of the parser's "line N: reason".
  if (!registry) *error = path + ": " + *error;
  return registry;
}

}  // namespace tavrik::comports
