/*
 * Runs the Address Devices dialog on the chosen table rows, then writes the records it re-queried
 * back into the table and reports its summary to the information pane.
 */
#include "sitefile/ui/address_command.h"

#include <algorithm>

#include "sitefile/ui/address_dialog.h"

namespace tavrik::site {

// Qt's tr replaces %n with the count and picks the plural form from it.
QString addressScope(std::size_t rows, bool selected) {
  return selected ? CAddressDevicesDlg::tr("%n selected device(s)", nullptr, static_cast<int>(rows))
                  : CAddressDevicesDlg::tr("all %n device(s) shown", nullptr, static_cast<int>(rows));
}

void addressDevices(const AddressCommandContext& context, const std::vector<int>& rows, bool selected) {
  if (rows.empty()) return;
  std::vector<SummaryInfo> chosen, rest;
  // Every table entry not among rows goes to rest. chosen keeps the order of rows, which is the
  // list's order.
  for (std::size_t i = 0; i < context.table.size(); ++i) {
    if (std::find(rows.begin(), rows.end(), static_cast<int>(i)) == rows.end()) rest.push_back(context.table.at(i));
  }
  for (int row : rows) chosen.push_back(context.table.at(static_cast<std::size_t>(row)));
  CAddressDevicesDlg dialog(chosen, rest, context.transport, context.worker, addressScope(rows.size(), selected),
                            context.parent);
  dialog.start();
  dialog.exec();
  // Each refreshed record replaces every table entry with the same key, and that entry's list row
  // is redrawn.
  for (const SummaryInfo& record : dialog.refreshedRecords()) {
    for (std::size_t i = 0; i < context.table.size(); ++i) {
      if (context.table.at(i).key() != record.key()) continue;
      context.table.replace(i, record);
      context.refreshRow(static_cast<int>(i));
    }
  }
  // paneText() is empty when no write finished, so nothing is reported after a dialog that was
  // only closed.
  if (const QString text = dialog.paneText(); !text.isEmpty()) context.report(text);
}

}  // namespace tavrik::site
