#pragma once
// What a device does with the firmware broadcast: deciphers each 272-byte
// packet with the packet key, checks its check word and header, and puts
// its block into place until the whole file is there. Written apart from
// the workbench's packet code, with its own offsets and cipher, so that a
// fault on the sending side cannot hide on this one.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrik::sim {

using FirmwareKey = std::array<std::uint8_t, 16>;

// 32 hex digits into a key; nullopt on anything else.
std::optional<FirmwareKey> parseFirmwareKey(const std::string& hex);

class FirmwareAssembly {
 public:
  explicit FirmwareAssembly(const FirmwareKey& key);

  enum class Verdict {
    Taken,         // a block of the file being assembled (again or for the first time)
    WrongSize,     // not 272 bytes
    BadCheckWord,  // the check word over bytes 0..267 does not match
    BadHeader,     // type not 3, length 0 or over 256, a short block not at the end,
                   // a block beyond the end, a size past 16 MiB
  };
  // Takes one datagram. A packet of another file size starts the file anew.
  Verdict take(std::span<const std::uint8_t> datagram);

  // True once every block of the file has been taken.
  bool complete() const;
  // The file, once complete.
  std::optional<std::vector<std::uint8_t>> file() const;
  std::uint32_t fileSize() const { return fileSize_; }
  std::size_t blocksHeld() const { return held_; }
  // Deciphered packets whose bytes past the block's length were not all zero.
  std::size_t dirtyTails() const { return dirtyTails_; }

 private:
  void startFile(std::uint32_t size);

  std::array<std::uint8_t, 256> state_{};  // as scheduled from the key
  std::uint32_t fileSize_ = 0;
  std::vector<std::uint8_t> bytes_;
  std::vector<bool> have_;
  std::size_t held_ = 0;
  std::size_t dirtyTails_ = 0;
};

}  // namespace tavrik::sim
