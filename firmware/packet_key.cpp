/*
 * Parses the 32-hex-digit packet key and takes its text from the option, else the environment,
 * else the settings callback. Each message names the source that was used and how to set the key,
 * and never contains the key's text.
 */
#include "firmware/packet_key.h"

#include <charconv>
#include <cstdlib>

namespace tavrik {

namespace {

bool given(const std::optional<std::string>& text) { return text && !text->empty(); }

std::string howToSet() {
  return std::string("set ") + kPacketKeySetting + " in the Tavrik settings to the devices' 32 hex digits, or give " +
         kPacketKeyOption + " or " + kPacketKeyEnvironment;
}

}  // namespace

std::optional<PacketKey> parsePacketKey(std::string_view hex) {
  // The length is checked first. With exactly 32 characters, each of the 16 bytes is read from its
  // own pair.
  if (hex.size() != 2 * kPacketKeySize) return std::nullopt;
  PacketKey key{};
  for (std::size_t i = 0; i < kPacketKeySize; ++i) {
    const char* first = hex.data() + 2 * i;
    const char* last = first + 2;
    // from_chars takes no sign, blank or "0x", so two characters are two digits.
    const auto [end, error] = std::from_chars(first, last, key[i], 16);
    // A pair like "g1" fails in from_chars. A pair like "1g" parses one digit and stops before
    // last. Both are rejected.
    if (error != std::errc{} || end != last) return std::nullopt;
  }
  return key;
}

std::optional<std::string> environmentPacketKey() {
  const char* value = std::getenv(kPacketKeyEnvironment);
  // An unset variable gives nullopt. A set but empty one gives "", which given() later treats as
  // not given.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

PacketKeyResult resolvePacketKey(const PacketKeySources& sources) {
  const auto parsed = [](const std::string& text, const std::string& name) {
    PacketKeyResult result;
    result.key = parsePacketKey(text);
    if (!result.key) result.problem = "The firmware packet key from " + name + " is not 32 hex digits: " + howToSet() + ".";
    return result;
  };
  if (given(sources.option)) return parsed(*sources.option, kPacketKeyOption);
  if (given(sources.environment)) return parsed(*sources.environment, kPacketKeyEnvironment);
  // The callback may be empty. It is called only here, so the settings are read only when the
  // option and the environment are both absent or empty.
  if (sources.setting) {
    const std::optional<std::string> setting = sources.setting();
    if (given(setting)) return parsed(*setting, std::string("the setting ") + kPacketKeySetting);
  }
  return PacketKeyResult{std::nullopt, "No firmware packet key: " + howToSet() + "."};
}

}  // namespace tavrik
