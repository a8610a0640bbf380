#pragma once
// The rules of the add and modify dialogs' two fields.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/ipv4.h"

namespace tavrik::comports {

constexpr std::int64_t kMaxPortIndex = 256;

// The port index text read as a decimal integer: optional leading blanks
// and a sign, then the digits up to the first other character; no digits
// give 0. Very long numbers stop growing past any valid index.
std::int64_t readPortIndex(std::string_view text);

// The port index of text when it lies from 0 to 256.
std::optional<std::uint32_t> acceptedPortIndex(std::string_view text);

// OK is enabled exactly when the port index text is not empty and the
// address is complete and not 0.0.0.0.
bool mappingOkEnabled(std::string_view portIndexText, const std::optional<Ipv4>& address);

}  // namespace tavrik::comports
