#include "firmware/packet_pace.h"

#include <charconv>
#include <cstdio>

namespace tavrik {

namespace {

std::string durationText(double seconds) {
  char text[48];
  if (seconds < 1.0)
    std::snprintf(text, sizeof text, "%.1f ms", seconds * 1000.0);
  else if (seconds < 120.0)
    std::snprintf(text, sizeof text, "%.1f s", seconds);
  else
    std::snprintf(text, sizeof text, "%.1f min", seconds / 60.0);
  return text;
}

}  // namespace

std::optional<long> parsePacketRate(std::string_view text) {
  if (text.empty() || text.size() > 7 || text.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  long rate = 0;
  std::from_chars(text.data(), text.data() + text.size(), rate);
  if (rate > kMaxPacketsPerSecond) return std::nullopt;
  return rate;
}

std::string paceText(long packetsPerSecond, std::size_t blocks) {
  if (packetsPerSecond == 0) return "no pace: as fast as the sockets allow";
  return std::to_string(packetsPerSecond) + " packets a second from each interface; one cycle of " +
         std::to_string(blocks) + " block(s) takes " +
         durationText(static_cast<double>(blocks) / static_cast<double>(packetsPerSecond));
}

PacketPace::PacketPace(long packetsPerSecond) {
  if (packetsPerSecond > 0)
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / packetsPerSecond));
}

PacketPace::Clock::time_point PacketPace::next(Clock::time_point now) {
  if (!due_) return *(due_ = now);
  *due_ += period_;
  if (*due_ + kMaxLag < now) due_ = now;
  return *due_;
}

}  // namespace tavrik
