#pragma once
// Which dialog a device opens: a table from settings family (as the
// factory picks it by type code) to the function that runs that family's
// dialog modally. Header-only, so that the
// family dialogs can register themselves without linking the shell.
#include <functional>
#include <map>
#include <string>

#include "core/device_table.h"
#include "core/transport.h"
#include "factory/device_settings_factory.h"

class QWidget;

namespace tavrik {

// Runs a family's dialog modally for the table's selected entry and returns,
// when it has closed, the information pane's line saying what the dialog
// wrote ("" when it opened nothing).
using FamilyOpener =
    std::function<std::string(QWidget* parent, const DeviceTable& table, Transport& transport)>;

class FamilyRegistry {
 public:
  // Makes opener the dialog of family, replacing any earlier one.
  void add(SettingsFamily family, FamilyOpener opener) { openers_[family] = std::move(opener); }

  // The family's opener, or nullptr while no dialog is registered for it.
  const FamilyOpener* find(SettingsFamily family) const {
    const auto it = openers_.find(family);
    return it == openers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<SettingsFamily, FamilyOpener> openers_;
};

}  // namespace tavrik
