/*
 * Keeps one entry per COM number 1 to 1024, indexed by number minus one, and a row list holding
 * the COM numbers the list shows. fill() rebuilds both from a port query. addMapping and
 * modifyMapping change entries in place and set changed, and new rows go directly after the last
 * inserted one. Addresses are held as 32-bit little-endian values, so the first octet sits in the
 * lowest byte.
 */
#include "comports/com_mapping_table.h"

#include <algorithm>

#include "core/bytes.h"

namespace tavrik::comports {

Ipv4 addressBytes(std::uint32_t value) {
  Ipv4 bytes{};
  putU32LE(bytes, 0, value);
  return bytes;
}

std::uint32_t addressValue(const Ipv4& bytes) { return getU32LE(bytes, 0); }

ComMappingTable::ComMappingTable() {
  // entries_[k] is COM k+1 from construction on, even before any fill.
  for (std::size_t k = 0; k < kEntryCount; ++k) entries_[k].comNumber = static_cast<std::uint32_t>(k + 1);
}

void ComMappingTable::fill(const PortQuery& query) {
  rows_.clear();
  lastInserted_ = -1;
  for (int n = kFirstComNumber; n <= kLastComNumber; ++n) {
    ComMappingEntry& e = entryAt(n);
    // Resetting the entry drops the changed flag and the values of any earlier fill; a port that
    // is neither mapped nor disabled keeps zeros.
    e = ComMappingEntry{};
    e.comNumber = static_cast<std::uint32_t>(n);
    PortValues values;
    e.status = query(n, &values);
    if (e.status == PORT_MAPPED || e.status == PORT_DISABLED) {
      e.address = values.ip;
      e.portIndex = values.port;
      e.report = values.report;
      e.keepAlive = values.keepAlive;
      e.share = values.share;
    }
  }
  // Rows are gathered after all queries by walking entries_, so they come out in ascending COM
  // order.
  for (const auto& e : entries_)
    if (e.status == PORT_MAPPED || e.status == PORT_DISABLED) rows_.push_back(static_cast<int>(e.comNumber));
  // Later adds then go after the last filled row, that is at the end; with no rows this is -1 and
  // the first add lands at row 0.
  lastInserted_ = static_cast<int>(rows_.size()) - 1;
}

const ComMappingEntry& ComMappingTable::entry(int comNumber) const {
  // at() throws std::out_of_range for numbers outside 1..1024 instead of reading past the array.
  return entries_.at(static_cast<std::size_t>(comNumber - 1));
}

ComMappingEntry& ComMappingTable::entryAt(int comNumber) {
  return entries_.at(static_cast<std::size_t>(comNumber - 1));
}

int ComMappingTable::rowOf(int comNumber) const {
  const auto it = std::find(rows_.begin(), rows_.end(), comNumber);
  return it == rows_.end() ? -1 : static_cast<int>(it - rows_.begin());
}

MappingRowTexts ComMappingTable::rowTexts(int row) const {
  const ComMappingEntry& e = entry(rows_.at(static_cast<std::size_t>(row)));
  return {"COM" + std::to_string(e.comNumber), ipv4Text(addressBytes(e.address), 0),
          std::to_string(static_cast<std::int32_t>(e.portIndex))};
}

int ComMappingTable::addMapping(int comNumber, const Ipv4& address, std::uint32_t portIndex) {
  ComMappingEntry& e = entryAt(comNumber);
  e.address = addressValue(address);
  e.portIndex = portIndex;
  e.changed = 1;
  // Two rows of one port would show two mappings where the driver has one.
  if (const int existing = rowOf(comNumber); existing >= 0) return existing;
  // Traced: rows {3, 7} after fill give lastInserted_ 1, so adding COM 5 inserts at row 2 and the
  // next add goes to row 3. The min keeps the position no further than the end.
  const int row = std::min(lastInserted_ + 1, static_cast<int>(rows_.size()));
  rows_.insert(rows_.begin() + row, comNumber);
  lastInserted_ = row;
  return row;
}

std::optional<MappingFields> ComMappingTable::modifyStart(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return std::nullopt;
  const ComMappingEntry& e = entry(rows_[static_cast<std::size_t>(row)]);
  // Only a mapped port fills the dialog; a disabled or free entry gives nullopt and empty fields.
  if (e.status != PORT_MAPPED) return std::nullopt;
  return MappingFields{addressBytes(e.address), e.portIndex};
}

bool ComMappingTable::modifyMapping(int row, const Ipv4& address, std::uint32_t portIndex) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows_.size()) return false;
  ComMappingEntry& e = entryAt(rows_[static_cast<std::size_t>(row)]);
  const std::uint32_t newAddress = addressValue(address);
  // An entry still marked free (added in this run) always takes the values; any other entry
  // returns false when both values match what it holds.
  if (e.status != PORT_FREE && newAddress == e.address && portIndex == e.portIndex) return false;
  e.address = newAddress;
  e.portIndex = portIndex;
  e.changed = 1;
  return true;
}

std::vector<int> freeComPorts(const PortQuery& query) {
  std::vector<int> free;
  for (int n = kFirstComNumber; n <= kLastComNumber; ++n)
    if (query(n, nullptr) == PORT_FREE) free.push_back(n);
  return free;
}

}  // namespace tavrik::comports
