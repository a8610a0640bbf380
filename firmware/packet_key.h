#pragma once
// Where the packet key comes from. The devices' key is never built into the
// program: it is given as 32 hex digits by the --firmware-key option, else
// the TAVRIK_FIRMWARE_KEY environment variable, else the Firmware/PacketKey
// setting. The key is a secret: no message ever shows or logs it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "firmware/packet_cipher.h"

namespace tavrik {

inline constexpr const char* kPacketKeySetting = "Firmware/PacketKey";
inline constexpr const char* kPacketKeyEnvironment = "TAVRIK_FIRMWARE_KEY";
inline constexpr const char* kPacketKeyOption = "--firmware-key";

// The key's texts as found, in order of precedence; an empty text counts as
// not given.
struct PacketKeySources {
  std::optional<std::string> option;
  std::optional<std::string> environment;
  // Asked only when neither of the above is given, so that a settings file
  // is not read for nothing; may be empty (no setting).
  std::function<std::optional<std::string>()> setting;
};

struct PacketKeyResult {
  std::optional<PacketKey> key;  // set when a valid key was found
  std::string problem;           // otherwise what the user is told (never the key)
};

// 32 hex digits (either case), nothing else; nullopt on anything else.
std::optional<PacketKey> parsePacketKey(std::string_view hex);

// The value of TAVRIK_FIRMWARE_KEY, nullopt when unset.
std::optional<std::string> environmentPacketKey();

// The first source given, parsed; a malformed one is not passed over for
// the next, so that a typo is reported instead of silently replaced.
PacketKeyResult resolvePacketKey(const PacketKeySources& sources);

}  // namespace tavrik
