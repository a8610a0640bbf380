// What keeps the simulator within bounds under a flood: the reply queue,
// the request log and the searches still being answered.
#include <gtest/gtest.h>

#include "sim/pending_searches.h"
#include "sim/reply_queue.h"
#include "sim/request_log.h"

namespace tavrik::sim {
namespace {

PendingReply reply(std::int64_t dueMs, std::uint8_t tag, bool search) {
  return PendingReply{dueMs, Endpoint{"127.0.0.1", 9}, {tag}, search};
}

std::vector<std::uint8_t> tags(const std::vector<PendingReply>& replies) {
  std::vector<std::uint8_t> out;
  for (const auto& r : replies) out.push_back(r.bytes.at(0));
  return out;
}

TEST(ReplyQueue, SendsKeyedRepliesFirstThenEachKindInDueOrder) {
  ReplyQueue q;
  q.push(reply(5, 1, true));
  q.push(reply(3, 2, true));
  q.push(reply(5, 3, false));
  q.push(reply(5, 4, true));  // same time as 1: queued later, goes later
  q.push(reply(9, 5, false));
  EXPECT_EQ(q.nextDue(), 3);
  EXPECT_EQ(tags(q.takeDue(5, 3)), (std::vector<std::uint8_t>{3, 2, 1}));
  EXPECT_EQ(tags(q.takeDue(5)), (std::vector<std::uint8_t>{4}));
  EXPECT_EQ(q.nextDue(), 9);
  EXPECT_EQ(tags(q.takeDue(9)), (std::vector<std::uint8_t>{5}));
  EXPECT_FALSE(q.nextDue());
}

TEST(ReplyQueue, WhenFullDropsTheOldestSearchAnswerBeforeAnyKeyedReply) {
  ReplyQueue q(3);
  q.push(reply(1, 1, false));
  q.push(reply(2, 2, true));
  q.push(reply(3, 3, true));
  q.push(reply(4, 4, true));   // 2 goes
  q.push(reply(5, 5, false));  // 3 goes
  EXPECT_EQ(q.size(), 3u);
  EXPECT_EQ(q.dropped(), 2u);
  EXPECT_EQ(tags(q.takeDue(10)), (std::vector<std::uint8_t>{1, 5, 4}));

  ReplyQueue keyedOnly(2);
  for (std::uint8_t t = 1; t <= 3; ++t) keyedOnly.push(reply(t, t, false));
  EXPECT_EQ(tags(keyedOnly.takeDue(10)), (std::vector<std::uint8_t>{2, 3}));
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
