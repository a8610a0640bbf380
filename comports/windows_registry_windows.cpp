// HKEY_LOCAL_MACHINE through the ANSI registry functions.
#include <windows.h>

#include <vector>

#include "comports/windows_backend.h"

namespace tavrik::comports {

namespace {

// Owns one open registry handle and closes it on destruction; copying is deleted so the handle is
// closed exactly once.
class WindowsKey : public RegistryKey {
 public:
  explicit WindowsKey(HKEY key) : key_(key) {}
  ~WindowsKey() override { RegCloseKey(key_); }
  WindowsKey(const WindowsKey&) = delete;
  WindowsKey& operator=(const WindowsKey&) = delete;

  // Only a REG_DWORD of exactly four bytes counts; a missing value, another type or a read error
  // gives nullopt.
  std::optional<std::uint32_t> readU32(const std::string& name) const override {
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LONG result =
        RegQueryValueExA(key_, name.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(&value), &size);
    if (result != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(value)) return std::nullopt;
    return static_cast<std::uint32_t>(value);
  }

  // Each buffer has one zero byte beyond the size passed to the call, so name and data stay
  // terminated even when filled. A value too long for the sizes gives kTooLong with no text; any
  // other error, including the end of the list, gives a default EnumeratedValue.
  EnumeratedValue enumValue(std::uint32_t index, std::size_t nameChars, std::size_t dataChars) const override {
    std::vector<char> name(nameChars + 1, '\0');
    std::vector<BYTE> data(dataChars + 1, 0);
    DWORD nameLength = static_cast<DWORD>(nameChars);
    DWORD dataLength = static_cast<DWORD>(dataChars);
    DWORD type = 0;
    const LONG result =
        RegEnumValueA(key_, index, name.data(), &nameLength, nullptr, &type, data.data(), &dataLength);
    if (result == ERROR_MORE_DATA) return {EnumeratedValue::Status::kTooLong, {}, {}};
    if (result != ERROR_SUCCESS) return {};
    EnumeratedValue value{EnumeratedValue::Status::kValue, std::string(name.data(), nameLength), {}};
    // Stored strings need not end in a NUL: the text ends at the first NUL
    // or at the returned length, whichever comes first.
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
      const char* text = reinterpret_cast<const char*>(data.data());
      std::size_t length = 0;
      while (length < dataLength && text[length] != '\0') ++length;
      value.data.assign(text, length);
    }
    return value;
  }

 private:
  HKEY key_;
};

}  // namespace

std::unique_ptr<RegistryKey> WindowsRegistry::openKey(const std::string& path) const {
  HKEY key = nullptr;
  // Opens read-only under HKEY_LOCAL_MACHINE; null when the key cannot be opened.
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return nullptr;
  return std::make_unique<WindowsKey>(key);
}

WriteResult WindowsRegistry::writeU32Values(const std::string& path, std::span<const NamedU32> values) {
  HKEY key = nullptr;
  // Creates the key if it is absent, then writes the values in order, stopping at the first
  // failure, so earlier values may already be written; access denied maps to kDenied, any other
  // error to kFailed.
  LONG result = RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                KEY_SET_VALUE, nullptr, &key, nullptr);
  for (std::size_t i = 0; result == ERROR_SUCCESS && i < values.size(); ++i) {
    const DWORD value = values[i].value;
    result = RegSetValueExA(key, values[i].name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                            sizeof(value));
  }
  if (key != nullptr) RegCloseKey(key);
  if (result == ERROR_SUCCESS) return WriteResult::kWritten;
  return result == ERROR_ACCESS_DENIED ? WriteResult::kDenied : WriteResult::kFailed;
}

}  // namespace tavrik::comports
