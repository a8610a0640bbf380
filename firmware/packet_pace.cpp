/*
 * Parses and describes the firmware broadcast rate. PacketPace hands out each packet's due time as
 * a fixed period after the one before, starting from the first call. paceText pairs the rate with
 * the time one cycle through the file takes, and splits the figure from its unit so the unit can
 * be translated.
 */
#include "firmware/packet_pace.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "core/user_text.h"

namespace tavrik {

namespace {

const UserTemplate kPace{
    TAVRIK_TEXT("ModelText", "%1 packets a second from each interface; one cycle of %2 block(s) takes %3 %4"),
    {Piece::Data, Piece::Data, Piece::Data, Piece::Word}};
const char* const kNoPace = TAVRIK_TEXT("ModelText", "no pace: as fast as the sockets allow");

std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The figure and its unit apart, so that the window translates the unit.
std::pair<std::string, std::string> duration(double seconds) {
  if (seconds < 1.0) return {oneDecimal(seconds * 1000.0), TAVRIK_TEXT("ModelText", "ms")};
  // Examples: 3 blocks at 10000 a second is 0.0003 s, shown as "0.3" "ms". 600 s is shown as
  // "10.0" "min". Anything under 120 s stays in seconds.
  if (seconds < 120.0) return {oneDecimal(seconds), TAVRIK_TEXT("ModelText", "s")};
  return {oneDecimal(seconds / 60.0), TAVRIK_TEXT("ModelText", "min")};
}

}  // namespace

std::optional<long> parsePacketRate(std::string_view text) {
  // At most seven digits keeps the value under 10,000,000, so from_chars cannot overflow a long
  // and its result needs no check.
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  long rate = 0;
  std::from_chars(text.data(), text.data() + text.size(), rate);
  if (rate > kMaxPacketsPerSecond) return std::nullopt;
  return rate;
}

std::string paceText(long packetsPerSecond, std::size_t blocks) {
  // Rate 0 also keeps the division below from dividing by zero.
  if (packetsPerSecond == 0) return kNoPace;
  const auto [figure, unit] = duration(static_cast<double>(blocks) / static_cast<double>(packetsPerSecond));
  return kPace({std::to_string(packetsPerSecond), std::to_string(blocks), figure, unit});
}

PacketPace::PacketPace(long packetsPerSecond) {
  if (packetsPerSecond > 0)
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / packetsPerSecond));
}

PacketPace::Clock::time_point PacketPace::next(Clock::time_point now) {
  if (!due_) return *(due_ = now);
  *due_ += period_;
  // Example: with a 100 µs period and a 30 ms stall, the due time falls more than 20 ms behind
  // now. It is reset to now, instead of handing out a run of times already past.
  if (*due_ + kMaxLag < now) due_ = now;
  return *due_;
}

}  // namespace tavrik
