/*
 * Holds each reply in a fixed-stride slot of one flat byte vector and keeps freed slot indices for
 * reuse. A min-heap of (dueMs, order, slot) decides which slot pop and drop take next.
 */
#include "sim/reply_heap.h"

#include <algorithm>

#include "core/bytes.h"

namespace tavrik::sim {
namespace {

// Room for capacity entries set aside at once and filled as needed: the
// store never moves, so it never holds its old and new copies at once.
template <class T>
std::vector<T> reserved(std::size_t capacity) {
  std::vector<T> v;
  v.reserve(capacity);
  return v;
}

}  // namespace

ReplyHeap::ReplyHeap(std::size_t slotBytes, std::size_t capacity)
    : stride_(kSlotHeader + slotBytes), capacity_(capacity), store_(reserved<std::uint8_t>(capacity * stride_)),
      free_(reserved<std::uint32_t>(capacity)), due_(std::greater<Due>{}, reserved<Due>(capacity)) {}

bool ReplyHeap::push(std::int64_t dueMs, std::uint64_t order, const Endpoint& to,
                     std::span<const std::uint8_t> bytes) {
  std::uint8_t address[4];
  // Every check comes before takeSlot, so a refused reply takes no slot; size() counts queued
  // replies, not slots in the store.
  if (bytes.size() + kSlotHeader > stride_ || size() >= capacity_ || !parseIpv4(to.address, address)) return false;
  const std::uint32_t index = takeSlot();
  const std::span<std::uint8_t> s(slot(index), stride_);
  std::copy_n(address, 4, s.begin());
  putU16BE(s, 4, to.port);
  putU16BE(s, 6, static_cast<std::uint16_t>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), s.begin() + kSlotHeader);
  due_.push(Due{dueMs, order, index});
  return true;
}

std::uint32_t ReplyHeap::takeSlot() {
  if (!free_.empty()) {
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }
  // No free slot, so one is appended. Slots in the store are held plus free, and push refuses at
  // capacity_, so the resize stays within the reserved room and never reallocates. Example: stride
  // 105 (97 bytes plus the 8-byte header), store of 315 bytes, new index 3.
  const auto index = static_cast<std::uint32_t>(store_.size() / stride_);
  store_.resize(store_.size() + stride_);
  return index;
}

void ReplyHeap::pop(const std::function<void(const Endpoint&, std::span<const std::uint8_t>)>& send) {
  const std::uint32_t index = due_.top().slot;
  const std::span<const std::uint8_t> s(slot(index), stride_);
  send(Endpoint{ipv4Text(s, 0), getU16BE(s, 4)}, s.subspan(kSlotHeader, getU16BE(s, 6)));
  drop();
}

void ReplyHeap::drop() {
  // The slot's bytes stay in place; only its index goes back on the free list for the next
  // takeSlot.
  free_.push_back(due_.top().slot);
  due_.pop();
}

}  // namespace tavrik::sim
