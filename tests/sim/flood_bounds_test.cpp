// What keeps the simulator within bounds under a flood: the reply queue,
// the request log and the searches still being answered.
#include <gtest/gtest.h>

#include "sim/pending_searches.h"
#include "sim/reply_queue.h"
#include "sim/request_log.h"

namespace tavrik::sim {
namespace {

void push(ReplyQueue& q, std::int64_t dueMs, std::uint8_t tag, bool search) {
  const std::uint8_t bytes[] = {tag};
  q.push(dueMs, Endpoint{"127.0.0.1", 9}, bytes, search);
}

// The first byte of each reply sendDue() hands out.
std::vector<std::uint8_t> tags(ReplyQueue& q, std::int64_t nowMs, std::size_t max = SIZE_MAX) {
  std::vector<std::uint8_t> out;
  const std::size_t sent = q.sendDue(nowMs, max, [&](const Endpoint& to, std::span<const std::uint8_t> bytes) {
    EXPECT_EQ(to.address, "127.0.0.1");
    EXPECT_EQ(to.port, 9);
    out.push_back(bytes[0]);
  });
  EXPECT_EQ(sent, out.size());
  return out;
}

TEST(ReplyQueue, SendsKeyedRepliesFirstThenEachKindInDueOrder) {
  ReplyQueue q;
  push(q, 5, 1, true);
  push(q, 3, 2, true);
  push(q, 5, 3, false);
  push(q, 5, 4, true);  // same time as 1: queued later, goes later
  push(q, 9, 5, false);
  EXPECT_EQ(q.nextDue(), 3);
  EXPECT_EQ(tags(q, 5, 3), (std::vector<std::uint8_t>{3, 2, 1}));
  EXPECT_EQ(tags(q, 5), (std::vector<std::uint8_t>{4}));
  EXPECT_EQ(q.nextDue(), 9);
  EXPECT_EQ(tags(q, 9), (std::vector<std::uint8_t>{5}));
  EXPECT_FALSE(q.nextDue());
}

TEST(ReplyQueue, WhenFullDropsTheOldestSearchAnswerBeforeAnyKeyedReply) {
  ReplyQueue q(3);
  push(q, 1, 1, false);
  push(q, 2, 2, true);
  push(q, 3, 3, true);
  push(q, 4, 4, true);   // 2 goes
  push(q, 5, 5, false);  // 3 goes
  EXPECT_EQ(q.size(), 3u);
  EXPECT_EQ(q.dropped(), 2u);
  EXPECT_EQ(tags(q, 10), (std::vector<std::uint8_t>{1, 5, 4}));

  ReplyQueue keyedOnly(2);
  for (std::uint8_t t = 1; t <= 3; ++t) push(keyedOnly, t, t, false);
  EXPECT_EQ(tags(keyedOnly, 10), (std::vector<std::uint8_t>{2, 3}));
}

// Replies are copied into fixed slots: the longest of each kind goes out
// whole, a longer one or one to an address that is not IPv4 is not queued,
// and slots freed by sending are taken again.
TEST(ReplyQueue, HoldsEachReplyWholeInItsKindsSlot) {
  ReplyQueue q(4);
  std::vector<std::uint8_t> longest(kMaxReplySize);
  for (std::size_t i = 0; i < longest.size(); ++i) longest[i] = static_cast<std::uint8_t>(i * 7 + 1);
  const std::vector<std::uint8_t> answer(ReplyQueue::kSearchAnswerBytes, 0x81);
  const std::vector<std::uint8_t> tooLongAnswer(ReplyQueue::kSearchAnswerBytes + 1, 0x81);
  const std::vector<std::uint8_t> tooLong(kMaxReplySize + 1, 0x11);
  const Endpoint to{"10.1.2.3", 65535};
  for (int round = 0; round < 3; ++round) {
    q.push(0, to, longest, false);
    q.push(0, to, answer, true);
    q.push(0, to, tooLongAnswer, true);
    q.push(0, to, tooLong, false);
    q.push(0, Endpoint{"localhost", 9}, answer, true);
    std::vector<std::vector<std::uint8_t>> sent;
    q.sendDue(0, SIZE_MAX, [&](const Endpoint& at, std::span<const std::uint8_t> bytes) {
      EXPECT_EQ(at.address, to.address);
      EXPECT_EQ(at.port, to.port);
      sent.emplace_back(bytes.begin(), bytes.end());
    });
    EXPECT_EQ(sent, (std::vector<std::vector<std::uint8_t>>{longest, answer})) << "round " << round;
    EXPECT_EQ(q.size(), 0u);
  }
  EXPECT_EQ(q.dropped(), 0u);
}

TEST(RequestLog, KeepsTheNewestInARingAndCountsThemAll) {
  RequestLog log(2);
  for (std::uint8_t op = 1; op <= 5; ++op) log.add(ReceivedRequest{op, std::nullopt, {op}, {}});
  EXPECT_EQ(log.count(), 5u);
  const auto kept = log.entries();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].opcode, 4);
  EXPECT_EQ(kept[1].opcode, 5);
  EXPECT_TRUE(log.waitFor(5, std::chrono::milliseconds(0)));
  log.clear();
  EXPECT_EQ(log.count(), 0u);

  RequestLog none(0);
  none.add(ReceivedRequest{});
  EXPECT_EQ(none.count(), 1u);
  EXPECT_TRUE(none.entries().empty());
}

TEST(PendingSearches, AnswersASliceAtATimeAndGivesUpTheOldestWhenFull) {
  PendingSearches searches;
  for (std::uint16_t port = 1; port <= PendingSearches::kMaxSearches + 1; ++port)
    searches.add(PendingSearch{Endpoint{"127.0.0.1", port}, {}, 0});
  EXPECT_EQ(searches.size(), PendingSearches::kMaxSearches);

  std::vector<std::pair<std::uint16_t, std::size_t>> handed;
  const auto note = [&](const PendingSearch& s, std::size_t device) { handed.emplace_back(s.from.port, device); };
  searches.advance(3, 4, note);
  // The first search was given up; the second is answered by all three
  // devices, then the third begins.
  EXPECT_EQ(handed, (std::vector<std::pair<std::uint16_t, std::size_t>>{{2, 0}, {2, 1}, {2, 2}, {3, 0}}));
  searches.advance(3, 100, note);
  EXPECT_TRUE(searches.empty());
  EXPECT_EQ(handed.size(), 3u * PendingSearches::kMaxSearches);
}

}  // namespace
}  // namespace tavrik::sim
