/*
 * Holds each key as a vector of values in a map by lower-case path, with a second map from
 * lower-case path and name to each value's index for quick lookup while filling. openKey returns a
 * MemoryKey that copies the key's values, so later sets do not reach a key already open. Each key
 * counts itself in a shared counter for as long as it exists. Writes can be made to fail with a
 * chosen result.
 */
#include "comports/memory_registry.h"

#include <algorithm>
#include <cctype>

namespace tavrik::comports {

namespace {

std::string lowered(std::string text) {
  // Each byte goes through unsigned char, as std::tolower requires for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

const MemoryRegistry::Value* findValue(const MemoryRegistry::Values& values, const std::string& name) {
  const std::string wanted = lowered(name);
  // A linear scan that lowers each stored name at each compare; the first match wins.
  for (const auto& v : values)
    if (lowered(v.name) == wanted) return &v;
  return nullptr;
}

// A snapshot of one key's values, counted as open until destroyed.
class MemoryKey : public RegistryKey {
 public:
  MemoryKey(MemoryRegistry::Values values, std::shared_ptr<int> openKeys)
      : values_(std::move(values)), openKeys_(std::move(openKeys)) {
    // The shared_ptr keeps the counter alive even when a key outlives its registry.
    ++*openKeys_;
  }
  ~MemoryKey() override { --*openKeys_; }

  std::optional<std::uint32_t> readU32(const std::string& name) const override {
    const auto* v = findValue(values_, name);
    if (v == nullptr || !v->isU32) return std::nullopt;
    return v->number;
  }

  EnumeratedValue enumValue(std::uint32_t index, std::size_t nameChars, std::size_t dataChars) const override {
    if (index >= values_.size()) return {};
    const auto& v = values_[index];
    // A 32-bit value enumerates with empty data, so its data is never checked against dataChars.
    const std::string data = v.isU32 ? std::string() : v.text;
    // Each buffer holds the text and its terminating NUL.
    if (v.name.size() + 1 > nameChars || (!v.isU32 && data.size() + 1 > dataChars))
      return {EnumeratedValue::Status::kTooLong, {}, {}};
    return {EnumeratedValue::Status::kValue, v.name, data};
  }

 private:
  MemoryRegistry::Values values_;
  std::shared_ptr<int> openKeys_;
};

}  // namespace

MemoryRegistry::MemoryRegistry() : openKeys_(std::make_shared<int>(0)) {}

// operator[] creates an empty value list; an existing key is left as it is.
void MemoryRegistry::addKey(const std::string& path) { keys_[lowered(path)]; }

MemoryRegistry::Value& MemoryRegistry::valueSlot(const std::string& path, const std::string& name) {
  const std::string key = lowered(path);
  Values& values = keys_[key];
  // Found through the index, so that filling a key of n values takes
  // n log n steps, not n squared.
  const auto [slot, added] = positions_[key].emplace(lowered(name), values.size());
  // The name keeps the case it was first set with for enumeration; lookups use the lowered copy.
  if (added) values.push_back(Value{name, false, 0, {}});
  return values[slot->second];
}

void MemoryRegistry::setU32(const std::string& path, const std::string& name, std::uint32_t value) {
  Value& slot = valueSlot(path, name);
  slot.isU32 = true;
  slot.number = value;
  // Switching a value's type clears the other field, so an earlier string or number does not
  // linger.
  slot.text.clear();
}

void MemoryRegistry::setString(const std::string& path, const std::string& name, const std::string& text) {
  Value& slot = valueSlot(path, name);
  slot.isU32 = false;
  slot.number = 0;
  slot.text = text;
}

std::unique_ptr<RegistryKey> MemoryRegistry::openKey(const std::string& path) const {
  // Counted even when the key does not exist.
  ++opens_;
  const auto it = keys_.find(lowered(path));
  if (it == keys_.end()) return nullptr;
  return std::make_unique<MemoryKey>(it->second, openKeys_);
}

WriteResult MemoryRegistry::writeU32Values(const std::string& path, std::span<const NamedU32> values) {
  // The refusal is checked before any value is set, so a refused write changes nothing.
  if (refusal_ != WriteResult::kWritten) return refusal_;
  for (const auto& v : values) setU32(path, v.name, v.value);
  return WriteResult::kWritten;
}

}  // namespace tavrik::comports
