/*
 * Reads the fields of the stored 88-byte device record at the fixed offsets in record and turns
 * them into numbers and display text. fromBytes copies received data in, and every other method
 * reads that stored copy without changing it.
 */
#include "core/summary_info.h"

#include <algorithm>

#include "core/bytes.h"
#include "core/universe_text.h"

namespace tavrik {

SummaryInfo SummaryInfo::fromBytes(std::span<const std::uint8_t> data) {
  SummaryInfo info;
  // Shorter input leaves the remaining bytes zero from the array's value-initialisation; longer
  // input is cut at 88 bytes.
  const std::size_t n = std::min(data.size(), record::kSize);
  std::copy_n(data.begin(), n, info.bytes.begin());
  return info;
}

std::uint32_t SummaryInfo::typeCode() const { return getU32LE(bytes, record::kTypeCode); }

DeviceKey SummaryInfo::key() const {
  DeviceKey key;
  // The key is the record's leading kKeySize bytes, copied unchanged.
  std::copy_n(bytes.begin(), kKeySize, key.begin());
  return key;
}

std::uint32_t SummaryInfo::sortKey() const { return getU32LE(bytes, record::kIp); }

std::string SummaryInfo::macText() const { return macAddressText(bytes, record::kMac, ':'); }

std::uint64_t SummaryInfo::macNumber() const {
  std::uint64_t mac = 0;
  // Folds the six bytes with the first one most significant, e.g. 00 0A FF 10 20 3B gives
  // 0x000AFF10203B.
  for (std::size_t i = 0; i < 6; ++i) mac = (mac << 8) | bytes[record::kMac + i];
  return mac;
}

std::string SummaryInfo::ipText() const { return ipv4Text(bytes, record::kIp); }

std::string SummaryInfo::name() const { return getText(bytes, record::kName, record::kNameSize); }

std::string SummaryInfo::universeText() const {
  // The leading space is part of the list text, e.g. " 292 ( 01-2-3 )".
  return " " + universeNumberText(portAddress());
}

std::uint32_t SummaryInfo::portAddress() const {
  // Sub-Uni holds both nibbles, so it adds directly, e.g. Net 0x01 and Sub-Uni 0x23 give 256 + 35
  // = 291.
  return static_cast<std::uint32_t>(bytes[record::kNet]) * 256 + bytes[record::kSubUni];
}

std::string SummaryInfo::uniCountText() const { return std::to_string(bytes[record::kUniCount]); }

std::string SummaryInfo::description() const {
  return getText(bytes, record::kDescription, record::kDescriptionSize);
}

std::string SummaryInfo::keyHex() const { return hexText(std::span(bytes).first(kKeySize)); }

}  // namespace tavrik
