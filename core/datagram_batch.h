#pragma once
// Room for several datagrams taken from a socket in one read: fixed-size
// slots in one block, reused from read to read so that a burst costs no
// allocation per datagram.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrik {

class DatagramBatch {
 public:
  static constexpr std::size_t kSlots = 64;
  // A datagram longer than its slot: consumed, not delivered.
  static constexpr int kDropped = -2;

  explicit DatagramBatch(std::size_t slotBytes) : slotBytes_(slotBytes), storage_(slotBytes * kSlots) {}

  std::size_t slotBytes() const { return slotBytes_; }
  // Slot i, whole, for a socket to fill.
  std::span<std::uint8_t> slot(std::size_t i) { return {storage_.data() + i * slotBytes_, slotBytes_}; }

  // Called by the socket after a read: datagram i is `length` bytes of slot
  // i, or kDropped.
  void setLength(std::size_t i, int length) { lengths_[i] = length; }
  void setSize(std::size_t size) { size_ = size; }

  // Datagrams the last read took, dropped ones included.
  std::size_t size() const { return size_; }
  bool dropped(std::size_t i) const { return lengths_[i] < 0; }
  // Datagram i of the last read (empty when dropped).
  std::span<const std::uint8_t> datagram(std::size_t i) const {
    if (dropped(i)) return {};
    return {storage_.data() + i * slotBytes_, static_cast<std::size_t>(lengths_[i])};
  }

 private:
  std::size_t slotBytes_;
  std::vector<std::uint8_t> storage_;
  int lengths_[kSlots] = {};
  std::size_t size_ = 0;
};

}  // namespace tavrik
