#pragma once
// The search's own logic, without sockets or timers: the countdown, which
// request each tick sends, and which replies add a device. A window drives
// it with a timer and socket notifiers, the CLI and tests with SearchRunner.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <tsl/robin_set.h>

#include "core/device_table.h"

namespace tavrik {

class SearchSession {
 public:
  static constexpr int kDefaultSeconds = 5;
  static constexpr int kFirstTickMs = 100;
  static constexpr int kTickMs = 1000;
  static constexpr std::size_t kReceiveBufferSize = 256;
  // The most devices one search keeps: a flood of replies with made-up MACs
  // must not grow the table without end. Far above any real segment (and
  // the window configures at most 300).
  static constexpr std::size_t kMaxDevices = 65536;

  // seconds: the countdown's start (the window's search lasts 5).
  explicit SearchSession(DeviceTable& table, int seconds = kDefaultSeconds);

  // Opening: countdown := seconds, empties the table and the MAC map.
  void open();

  struct Tick {
    bool close = false;                            // the search is over
    std::optional<std::vector<std::uint8_t>> request;  // what to broadcast now
    int countdown = 0;                             // value to show after this tick
  };
  // One timer tick. After it the timer period is kTickMs.
  Tick tick();

  // Period before the next tick: kFirstTickMs until the first tick, then kTickMs.
  int nextPeriodMs() const { return ticked_ ? kTickMs : kFirstTickMs; }
  int countdown() const { return countdown_; }
  int seconds() const { return seconds_; }
  const DeviceTable& table() const { return table_; }

  // One received datagram (at most kReceiveBufferSize bytes, as received).
  // Returns the table index of a newly found device, or nullopt when the
  // datagram fails the checks, its MAC has been heard already or the table
  // holds kMaxDevices already.
  std::optional<std::size_t> onDatagram(std::span<const std::uint8_t> datagram);

  // A new device was turned away because the table was full.
  bool tableFull() const { return tableFull_; }

 private:
  DeviceTable& table_;
  int seconds_;
  int countdown_;
  bool ticked_ = false;
  bool tableFull_ = false;
  // MACs heard, as 48-bit numbers: a burst of tens of thousands of replies
  // is checked without a string or an allocation per reply.
  tsl::robin_set<std::uint64_t> heardMacs_;
};

}  // namespace tavrik
