#pragma once
// A text field that holds a secret (a passphrase): kept byte for byte as
// read unless the user edits it, and never printed or shown unless the
// caller asks for it by name (reveal).
#include <string>

#include "settings/text_field.h"

namespace tavrik {

class SecretField {
 public:
  SecretField(std::string label, std::size_t width) : field_(std::move(label), width) {}

  const std::string& label() const { return field_.label(); }
  bool edited() const { return field_.edited(); }
  // The secret itself, for a caller that was asked to show it.
  const std::string& reveal() const { return field_.text(); }

  void show(std::span<const std::uint8_t> block, std::size_t offset) { field_.show(block, offset); }
  void type(std::string bytes) { field_.type(std::move(bytes)); }
  std::optional<std::string> problem() const { return field_.problem(); }
  void put(std::span<std::uint8_t> block, std::size_t offset) const { field_.put(block, offset); }

 private:
  TextField field_;
};

}  // namespace tavrik
