#pragma once
// An IPv4 address field: the text as typed and the last complete address
// taken from it. A half-typed text stays in view as typed, and the field
// refuses to be written from until it is complete, so nothing is written
// that the field does not show. The window and the CLI both refuse through
// problem(), with the same words.
#include <optional>
#include <string>

#include "core/ipv4.h"

namespace tavrik {

class Ipv4Field {
 public:
  // label is how refusals name the field ("NodeA Local IP").
  explicit Ipv4Field(std::string label = {}) : label_(std::move(label)) {}

  const std::string& label() const { return label_; }
  const std::string& text() const { return text_; }
  // The last complete address shown or typed.
  const Ipv4& value() const { return value_; }

  // An address from the device or a saved copy: text and value.
  void show(const Ipv4& address);
  // What the user typed, kept as typed; a complete address becomes the value.
  void type(std::string text);

  // Why the text cannot be written ("\"192.168.1.\" is not a complete
  // address"), or nullopt when it holds a complete address.
  std::optional<std::string> problem() const;

  // Whether the field holds exactly this complete address.
  bool operator==(const Ipv4& address) const { return !problem() && value_ == address; }

 private:
  std::string label_;
  std::string text_ = "0.0.0.0";
  Ipv4 value_{};
};

// "<label>: \"<text>\" is not a complete address. Nothing was written.", the
// words every address refusal uses.
std::string incompleteAddressRefusal(const std::string& label, const std::string& text);

}  // namespace tavrik
