/*
 * Keeps a fixed-width text field both as raw bytes and as text. show loads both from a block and
 * clears the edit flag, type marks the field edited, problem refuses only an edited text that is
 * too long, and put writes back either the bytes as read or the edited text.
 */
#include "settings/text_field.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/user_text.h"

namespace tavrik {

// Zero-filled, so a put before any show writes width zeros.
TextField::TextField(std::string label, std::size_t width) : label_(std::move(label)), bytes_(width, 0) {}

void TextField::show(std::span<const std::uint8_t> block, std::size_t offset) {
  // subspan needs the block to reach offset plus width. The raw bytes are copied before the text
  // is decoded, so bytes after the NUL are kept.
  const auto from = block.subspan(offset, bytes_.size());
  std::copy(from.begin(), from.end(), bytes_.begin());
  text_ = getText(block, offset, bytes_.size());
  edited_ = false;
}

namespace {
const UserTemplate kTooLong{TAVRIK_TEXT("ModelText", "holds at most %1 characters (%2 given)"),
                            {Piece::Number, Piece::Number}};
}  // namespace

std::string tooLongText(std::size_t maxLength, std::size_t given) {
  return kTooLong({std::to_string(maxLength), std::to_string(given)});
}

void TextField::type(std::string bytes) {
  text_ = std::move(bytes);
  edited_ = true;
}

std::optional<std::string> TextField::problem() const {
  // Unedited text came from the field itself and is never refused. Width 32 gives maxLength 31, so
  // 40 typed gives "holds at most 31 characters (40 given)".
  if (!edited_ || text_.size() <= maxLength()) return std::nullopt;
  return tooLongText(maxLength(), text_.size());
}

void TextField::put(std::span<std::uint8_t> block, std::size_t offset) const {
  // Typed back to what was read, the field still goes back byte for byte.
  if (edited_ && text_ != getText(bytes_, 0, bytes_.size())) {
    putText(block, offset, bytes_.size(), text_);
    return;
  }
  // An unedited field writes back its bytes exactly as read, those after the NUL included.
  std::copy(bytes_.begin(), bytes_.end(), block.begin() + static_cast<std::ptrdiff_t>(offset));
}

}  // namespace tavrik
