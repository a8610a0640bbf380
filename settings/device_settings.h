#pragma once
// One device's settings, whatever its family: the information it reports,
// its named values, set by name under the model's rules, saved blocks
// staged from a site file, what Apply would write, and the writes
// themselves. The CLI, the site file and the window's dialogs all work
// through it, so a rule written once in a family's model holds for each.
// Blocks the calling thread for each exchange; a window runs the exchanges
// on a worker, a step at a time through a StepGate, and leaves the
// settings alone until they end.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/summary_info.h"
#include "settings/block_binding.h"
#include "settings/exchange_steps.h"
#include "settings/named_value.h"
#include "settings/operation_report.h"
#include "settings/value_description.h"

namespace tavrik {

// Bytes [offset, offset + size) of a block.
struct ByteSpan {
  std::size_t offset;
  std::size_t size;
  bool operator==(const ByteSpan&) const = default;
};

// One block Apply would write: its new bytes and where they differ from
// the device's.
struct BlockWrite {
  std::string name;
  BlockBytes bytes;
  std::vector<ByteSpan> changed;
};

// What Apply would do now: the blocks it would write, or (when a page
// refuses a value) the refusal naming the setting, with nothing written.
struct ApplyPreview {
  std::vector<BlockWrite> writes;
  std::string refusal;       // "nodeA.port1.frame_rate: 250 is not between 0 and 40"
  std::string refusedBlock;  // the block whose page refused
};

// A value as the pages show it beside what it holds.
struct DescribedValue {
  NamedValue value;
  ValueDescription description;
};

class DeviceSettings {
 public:
  virtual ~DeviceSettings() = default;
  // The bindings hold on to the family's model.
  DeviceSettings(const DeviceSettings&) = delete;
  DeviceSettings& operator=(const DeviceSettings&) = delete;

  const SummaryInfo& device() const { return device_; }

  // The blocks this family reads, in reading order; known without an exchange.
  virtual std::vector<BlockShape> blockShapes() const = 0;

  // The read chain, stopping at the first failure; gate hears each block
  // before its read and may stop the chain there (reported Stopped).
  virtual OperationReport read(StepGate& gate) = 0;
  OperationReport read() { return read(noGate()); }

  // The information, read only, under the same names for every family:
  // "info.hardware_version", "info.firmware_version", "info.module_name",
  // "info.serial_number", "info.mac_a" and, where the device has a second
  // interface, "info.mac_b". Empty texts until read.
  virtual std::vector<NamedValue> information() const = 0;

  // The named values as the pages show them now, in page and field order.
  virtual std::vector<NamedValue> values() const = 0;
  // What each of values() holds and the rule it is taken by, in the same
  // order (answered before any read).
  virtual std::vector<ValueDescription> describe() const = 0;
  // Whether the family has a setting of that name (answered before any read).
  virtual bool knows(std::string_view name) const = 0;
  // The description of a value, or of the information's read-only texts;
  // nullopt for a name the family does not have.
  std::optional<ValueDescription> description(std::string_view name) const;
  // values() with describe(), side by side.
  std::vector<DescribedValue> describedValues() const;
  // Keys and passphrases: never printed unless asked for.
  bool isSecret(std::string_view name) const;
  // Whether the value is the device's own 8-bit text (a name, an SSID, a
  // passphrase), which front ends read and write as Latin-1; every other
  // value (list entries, numbers, addresses) is the program's UTF-8.
  bool isDeviceText(std::string_view name) const;

  // Sets one value (device text: Latin-1 bytes) as the page's handler
  // would; the model's refusal, naming the setting, or nullopt when taken.
  virtual std::optional<std::string> set(std::string_view name, std::string_view value) = 0;
  // Warnings about the values as they stand (outputs sharing a universe);
  // they stop nothing.
  virtual std::vector<std::string> warnings() const { return {}; }

  // The blocks read, as last read or written, by name.
  std::map<std::string, BlockBytes> blocks() const;
  // Shows a saved block on its page and makes it the base Apply builds on.
  // False, with nothing changed, for a block the device did not read or
  // of another size.
  bool stage(const std::string& name, const BlockBytes& saved);

  // What Apply would write: each read block the pages build differently
  // from the device's copy, in reading order.
  ApplyPreview preview() const;

  // Writes each block whose build differs from the device's, nothing when
  // a page refuses a value. gate hears each write before it goes out and
  // may stop there: what was written stays written, and the report says so.
  virtual OperationReport apply(StepGate& gate) = 0;
  OperationReport apply() { return apply(noGate()); }
  // apply, and whether a dialog may close (no block failed to be written).
  ConfirmResult confirm(StepGate& gate = noGate());

  // Whether the family has a factory-settings command ("Default").
  virtual bool hasRestoreDefaults() const = 0;
  // One OP_RESTORE_DEFAULTS; the values stay until read() runs again.
  virtual OperationReport restoreDefaults() = 0;

 protected:
  explicit DeviceSettings(const SummaryInfo& device) : device_(device) {}

  // The family's blocks in reading order, bound to its model; a family
  // binds them once, when its model is built.
  void bind(std::vector<BlockBinding> bindings) { bindings_ = std::move(bindings); }

 private:
  SummaryInfo device_;
  std::vector<BlockBinding> bindings_;
};

// The spans where two blocks of one size differ.
std::vector<ByteSpan> changedSpans(const BlockBytes& before, const BlockBytes& after);

}  // namespace tavrik
