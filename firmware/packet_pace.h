#pragma once
// The pace of the firmware broadcast. The packets are broadcasts on a
// network that may carry live DMX: sent back to back they make a storm,
// so by default each socket sends at most 10,000 a second. The pace is
// kept against the clock (packet n is due n periods after the start), so
// a late wake-up does not slow the average; a stall longer than kMaxLag
// is not made up for by a burst.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavrik {

inline constexpr const char* kPacketRateSetting = "Firmware/PacketsPerSecond";
inline constexpr const char* kPacketRateOption = "--rate";
inline constexpr long kDefaultPacketsPerSecond = 10000;
inline constexpr long kMaxPacketsPerSecond = 1000000;

// Whole packets a second, 0 (no pace) to kMaxPacketsPerSecond, digits only;
// nullopt for anything else.
std::optional<long> parsePacketRate(std::string_view text);

// "10000 packets a second from each interface; one cycle of 3 block(s) takes
// 0.3 ms", or "... as fast as the sockets allow" for rate 0.
std::string paceText(long packetsPerSecond, std::size_t blocks);

class PacketPace {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kMaxLag = std::chrono::milliseconds(20);

  // packetsPerSecond 0: every packet is due at once.
  explicit PacketPace(long packetsPerSecond);

  // When the next packet is due, given the time now: the first at once,
  // then one period after the one before, or now when the schedule has
  // fallen more than kMaxLag behind.
  Clock::time_point next(Clock::time_point now);
  // False for rate 0: no packet ever waits, so a sender need not read the clock.
  bool paced() const { return period_ != Clock::duration{}; }

 private:
  Clock::duration period_{};
  std::optional<Clock::time_point> due_;
};

}  // namespace tavrik
