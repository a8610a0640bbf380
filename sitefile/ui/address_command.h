#pragma once
// The window's "Address Devices…": the dialog on the chosen rows, then
// the rows of the written devices rewritten from what they answered.
#include <functional>
#include <vector>

#include <QString>

#include "core/device_table.h"
#include "core/exchange_worker.h"
#include "core/transport.h"

class QWidget;

namespace tavrik::site {

struct AddressCommandContext {
  QWidget* parent;
  DeviceTable& table;
  Transport& transport;
  ExchangeWorker& worker;                           // the window's, shared with the other dialogs
  std::function<void(int row)> refreshRow;         // the list's row of a table entry replaced
  std::function<void(const QString& text)> report;  // a line for the information pane
};

// "12 selected devices", "all 40 devices shown".
QString addressScope(std::size_t rows, bool selected);

// rows: table entries in the list's order; selected: the user's selection
// (else every row the filter shows). Runs the dialog modally.
void addressDevices(const AddressCommandContext& context, const std::vector<int>& rows, bool selected);

}  // namespace tavrik::site
