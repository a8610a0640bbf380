#pragma once
// A fixed-width 8-bit text field of a device block (a name, an SSID, a
// target). Device texts are Latin-1 bytes of no stated encoding: the field
// keeps every byte as read, those after the NUL and a text that fills the
// field without one included, until the user edits it. An edited text is
// never cut: one longer than the field holds is refused, naming the field.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrik {

// The refusal of a text longer than its field: "holds at most 31
// characters (40 given)". One wording for every family's texts.
std::string tooLongText(std::size_t maxLength, std::size_t given);

class TextField {
 public:
  // width: the field's bytes; a text holds at most width - 1 and a NUL.
  TextField(std::string label, std::size_t width);

  const std::string& label() const { return label_; }
  std::size_t maxLength() const { return bytes_.size() - 1; }
  // The text as device bytes: as typed, or as read up to its NUL.
  const std::string& text() const { return text_; }
  bool edited() const { return edited_; }

  // The field's bytes as read (from a block at offset).
  void show(std::span<const std::uint8_t> block, std::size_t offset);
  // A text the user typed, as device bytes; kept even when too long, so
  // that problem() refuses it.
  void type(std::string bytes);

  // "holds at most 31 characters (40 given)", or nullopt.
  std::optional<std::string> problem() const;
  // Writes the field into block at offset: the bytes as read, or the
  // edited text, a NUL and zeros. Call only without a problem.
  void put(std::span<std::uint8_t> block, std::size_t offset) const;

 private:
  std::string label_;
  std::vector<std::uint8_t> bytes_;  // as read
  std::string text_;
  bool edited_ = false;
};

}  // namespace tavrik
