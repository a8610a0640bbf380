#pragma once
// One device's settings through the dialog model of its family (node,
// serial device server or Wi-Fi module): the read chain, the named page
// values, the blocks as read, saved blocks shown on the pages, and Apply.
// Every page rule of the dialogs holds, and a block the device did not
// read is never written. Blocks the calling thread for each exchange.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/device_table.h"
#include "core/summary_info.h"
#include "core/transport.h"
#include "settings/operation_report.h"
#include "nodes/page_values.h"
#include "sitefile/site_document.h"

namespace tavrik::site {

class DeviceSession {
 public:
  virtual ~DeviceSession() = default;

  // The session of the device's family; transport must outlive it.
  static std::unique_ptr<DeviceSession> create(const SummaryInfo& device, Transport& transport);

  // The read chain of the dialog, stopping at the first failure.
  virtual OperationReport read() = 0;
  // The Basic Information texts ("firmware_version", ...).
  virtual std::map<std::string, std::string> info() const = 0;
  // The named values as the pages show them now.
  virtual std::vector<NamedValue> values() const = 0;
  // The blocks read, as last read or written, by name.
  virtual std::map<std::string, Bytes> blocks() const = 0;
  // Shows a saved block on its page and makes it the base Apply builds on.
  // False for a block the device did not read or of another size.
  virtual bool stage(const std::string& name, const Bytes& saved) = 0;
  // The block Apply would send for a staged block: the page's build over
  // the saved copy. nullopt when nothing is staged under that name, or
  // when the page refuses a value, which *problem then names.
  virtual std::optional<Bytes> preview(const std::string& name, std::string* problem) = 0;
  // Apply: writes each block whose page build differs from the device's.
  virtual OperationReport write() = 0;

  const SummaryInfo& device() const { return device_; }

 protected:
  explicit DeviceSession(const SummaryInfo& device);
  SummaryInfo device_;
  std::map<std::string, Bytes> staged_;  // what stage() took, by name
  DeviceTable table_;  // the device alone, selected, as the list leaves it when a dialog opens
};

// "network: no answer" for the first failed block of a report, "" when none failed.
std::string firstFailure(const OperationReport& report);

}  // namespace tavrik::site
