#pragma once
// An in-memory registry: the portable backend, loaded from a small text
// file on systems without the driver, and the fake registry of tests. Key
// paths and value names compare without regard to case, as on Windows;
// values keep the order in which they were added.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comports/registry.h"

namespace tavrik::comports {

class MemoryRegistry : public Registry, public RegistryWriter {
 public:
  MemoryRegistry();

  // Creates the key at path (with no values) when absent.
  void addKey(const std::string& path);
  // Sets a 32-bit or a string value, creating its key when absent.
  void setU32(const std::string& path, const std::string& name, std::uint32_t value);
  void setString(const std::string& path, const std::string& name, const std::string& text);

  // Makes every later write fail with result (kWritten: writes work again).
  void refuseWrites(WriteResult result) { refusal_ = result; }

  // The keys opened and not yet closed, and all opens so far.
  int openKeys() const { return *openKeys_; }
  int opensSoFar() const { return opens_; }

  std::unique_ptr<RegistryKey> openKey(const std::string& path) const override;
  WriteResult writeU32Values(const std::string& path, std::span<const NamedU32> values) override;

  struct Value {
    std::string name;
    bool isU32 = false;
    std::uint32_t number = 0;
    std::string text;
  };
  using Values = std::vector<Value>;

 private:
  Value& valueSlot(const std::string& path, const std::string& name);

  std::map<std::string, Values> keys_;  // by lower-case path
  std::map<std::string, std::map<std::string, std::size_t>> positions_;  // lower-case path, name: index in keys_
  std::shared_ptr<int> openKeys_;
  mutable int opens_ = 0;
  WriteResult refusal_ = WriteResult::kWritten;
};

}  // namespace tavrik::comports
