#pragma once
// The COM mapping list's model: one entry per COM number 1 to 1024 and the
// rows that show the configured ones, with the add and modify rules.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "comports/port_status.h"
#include "core/ipv4.h"

namespace tavrik::comports {

struct ComMappingEntry {
  std::uint32_t comNumber = 0;
  std::uint32_t address = 0;  // device server address, first octet in the lowest byte
  std::uint32_t portIndex = 0;
  std::uint32_t report = 0;
  std::uint32_t keepAlive = 0;
  std::uint32_t share = 0;
  std::uint32_t changed = 0;  // 1 once added or modified in this run
  std::int32_t status = PORT_NO_DRIVER;
};

// The port query the table runs, bound to a driver and a registry.
using PortQuery = std::function<int(int comNumber, PortValues* values)>;

// A row's three texts: "COM%d", "%d.%d.%d.%d", "%d".
struct MappingRowTexts {
  std::string comPort;
  std::string address;
  std::string portIndex;
};

// The address a 32-bit registry value stands for, and back.
Ipv4 addressBytes(std::uint32_t value);
std::uint32_t addressValue(const Ipv4& bytes);

// Field values the modify dialog starts with.
struct MappingFields {
  Ipv4 address{};
  std::uint32_t portIndex = 0;
};

class ComMappingTable {
 public:
  static constexpr std::size_t kEntryCount = kLastComNumber;

  ComMappingTable();

  // Clears every entry and row, queries COM 1 to 1024 in order and adds a
  // row for each mapped or disabled port.
  void fill(const PortQuery& query);

  // The entry of COM comNumber (1..1024).
  const ComMappingEntry& entry(int comNumber) const;
  // The COM number of each row, in row order.
  const std::vector<int>& rows() const { return rows_; }
  // The row inserted last, -1 before any.
  int lastInserted() const { return lastInserted_; }
  MappingRowTexts rowTexts(int row) const;

  // After the add dialog: the entry takes the values and is marked changed.
  // A row is inserted directly after the row inserted last, unless the port
  // has a row already (added earlier in this run), which is then updated.
  // Returns the row.
  int addMapping(int comNumber, const Ipv4& address, std::uint32_t portIndex);

  // What the modify dialog of row starts with: the entry's values for a
  // mapped port, nothing (empty fields) otherwise.
  std::optional<MappingFields> modifyStart(int row) const;

  // After the modify dialog: stores the values (a port added in this run
  // takes both; another only those that differ) and marks the entry
  // changed. False when nothing differed, or row is no row: nothing changed.
  bool modifyMapping(int row, const Ipv4& address, std::uint32_t portIndex);

 private:
  ComMappingEntry& entryAt(int comNumber);
  int rowOf(int comNumber) const;

  std::array<ComMappingEntry, kEntryCount> entries_{};
  std::vector<int> rows_;
  int lastInserted_ = -1;
};

// Every free COM number in ascending order: what the add dialog offers.
std::vector<int> freeComPorts(const PortQuery& query);

}  // namespace tavrik::comports
