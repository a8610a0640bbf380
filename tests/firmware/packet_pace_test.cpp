// The broadcast's pace on a clock the test sets: packet n is due n periods
// after the first, a late packet does not shift those after it, and a
// stall is not made up for by a burst.
#include <gtest/gtest.h>

#include "firmware/packet_pace.h"

namespace tavrik {
namespace {

using Clock = PacketPace::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(PacketPace, PacketsAreDueOnePeriodApartAgainstTheClock) {
  PacketPace pace(10000);
  const Clock::time_point start{milliseconds(1000)};
  EXPECT_EQ(pace.next(start), start);
  EXPECT_EQ(pace.next(start), start + microseconds(100));
  // Woken late for packet 2: packet 3 keeps its own time.
  EXPECT_EQ(pace.next(start + microseconds(180)), start + microseconds(200));
  EXPECT_EQ(pace.next(start + microseconds(250)), start + microseconds(300));
  // A stall longer than kMaxLag: the schedule starts again from now.
  const Clock::time_point late = start + milliseconds(500);
  EXPECT_EQ(pace.next(late), late);
  EXPECT_EQ(pace.next(late), late + microseconds(100));
}

TEST(PacketPace, RateZeroMakesEveryPacketDueAtOnce) {
  PacketPace pace(0);
  const Clock::time_point now{milliseconds(5)};
  for (int i = 0; i < 3; ++i) EXPECT_LE(pace.next(now), now);
}

TEST(PacketPace, TheRateIsAWholeNumberWithinItsRange) {
  const struct {
    const char* text;
    std::optional<long> rate;
  } cases[] = {{"0", 0L},     {"10000", 10000L}, {"1000000", 1000000L}, {"1000001", std::nullopt},
               {"-5", std::nullopt}, {"", std::nullopt}, {"1e4", std::nullopt}, {" 10", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(parsePacketRate(c.text), c.rate) << c.text;
}

TEST(PacketPace, TheTextGivesTheRateAndTheTimeOfOneCycle) {
  EXPECT_EQ(paceText(10000, 3), "10000 packets a second from each interface; one cycle of 3 block(s) takes 0.3 ms");
  EXPECT_EQ(paceText(10000, 65536), "10000 packets a second from each interface; one cycle of 65536 block(s) takes 6.6 s");
  EXPECT_EQ(paceText(0, 3), "no pace: as fast as the sockets allow");
}

}  // namespace
}  // namespace tavrik
