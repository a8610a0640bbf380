/*
 * Translates between the serial block's four big-endian 32-bit codes and the page's four list
 * selections. fill() turns each code into a list position, and build() turns each position back
 * into a code. The baud rate field alone is offset by kBaudCodeOffset; the other three codes are
 * taken as list positions through selectionFromWord. The four static lists come from the constexpr
 * tables in this file, so every call returns the same entries.
 */
#include "servers/serial_page.h"

#include <array>

#include "core/bytes.h"
#include "core/user_text.h"

namespace tavrik {

namespace {

using namespace std::string_view_literals;

// Positions 0..15 give baud codes 2..17, so code 6 is position 4, which is "600".
constexpr ChoiceTable kBaudRates{std::array{"110"sv,  "134"sv,  "150"sv,  "300"sv,   "600"sv,   "1200"sv,
                                "1800"sv, "2400"sv, "4800"sv, "7200"sv,  "9600"sv,  "19200"sv,
                                "38400"sv, "57600"sv, "115200"sv, "230400"sv}};
constexpr ChoiceTable kDataBits{std::array{"5"sv, "6"sv, "7"sv, "8"sv}};
constexpr ChoiceTable kStopBits{std::array{"1"sv, "2"sv}};
// The first string of each entry is what a named value may hold and the second is the shown text;
// the empty third member is left as given.
constexpr ChoiceTable kParities{std::array<ChoiceEntry, 5>{{{"none", TAVRIK_TEXT("ModelText", "NONE"), {}},
                                                             {"odd", TAVRIK_TEXT("ModelText", "ODD"), {}},
                                                             {"even", TAVRIK_TEXT("ModelText", "EVEN"), {}},
                                                             {"mark", TAVRIK_TEXT("ModelText", "MARK"), {}},
                                                             {"space", TAVRIK_TEXT("ModelText", "SPACE"), {}}}}};

// The device counts baud rates from 2: "110" is code 2.
constexpr std::uint32_t kBaudCodeOffset = 2;

}  // namespace

ChoiceList SerialPageModel::baudRateList() { return kBaudRates; }
ChoiceList SerialPageModel::dataBitsList() { return kDataBits; }
ChoiceList SerialPageModel::stopBitsList() { return kStopBits; }
ChoiceList SerialPageModel::parityList() { return kParities; }

void SerialPageModel::fill(const ServerSerialBlock& block) {
  const std::uint32_t baudCode = getU32BE(block, serverserial::kBaudCode);
  // The check comes first because baudCode - 2 on a code of 0 or 1 would wrap around to a huge
  // unsigned value. Code 17 gives position 15, "230400".
  baudRate_ = baudCode < kBaudCodeOffset ? -1 : selectionFromWord(baudRateList(), baudCode - kBaudCodeOffset);
  dataBits_ = selectionFromWord(dataBitsList(), getU32BE(block, serverserial::kDataBits));
  stopBits_ = selectionFromWord(stopBitsList(), getU32BE(block, serverserial::kStopBits));
  parity_ = selectionFromWord(parityList(), getU32BE(block, serverserial::kParity));
}

// The block starts out zeroed, but the four 4-byte fields cover all 16 bytes, so no zero from the
// initializer reaches the device.
ServerSerialBlock SerialPageModel::build(const ServerSerialBlock& asRead) const {
  ServerSerialBlock block{};
  const std::uint32_t baudAsRead = getU32BE(asRead, serverserial::kBaudCode);
  putU32BE(block, serverserial::kBaudCode,
           baudRate_ < 0 ? baudAsRead : static_cast<std::uint32_t>(baudRate_) + kBaudCodeOffset);
  putU32BE(block, serverserial::kDataBits, wordFromSelection(dataBits_, getU32BE(asRead, serverserial::kDataBits)));
  putU32BE(block, serverserial::kStopBits, wordFromSelection(stopBits_, getU32BE(asRead, serverserial::kStopBits)));
  putU32BE(block, serverserial::kParity, wordFromSelection(parity_, getU32BE(asRead, serverserial::kParity)));
  return block;
}

}  // namespace tavrik
