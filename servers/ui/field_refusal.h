#pragma once
// Shows the field a model refused to write from as the node dialogs show
// theirs: its tab brought forward, the field focused, the named warning.
#include <QTabWidget>

#include "settings/operation_report.h"
#include "widgets/validation_warning.h"

namespace tavrik {

// "<label>: <problem>. Nothing was written." for the report's first refused
// field, shown through warn; false when the report refused nothing. The
// field is the widget whose accessible name is the label (the visible one
// when two pages share it).
bool showFieldRefusal(QTabWidget* tabs, const OperationReport& report, const WarningSink& warn);

}  // namespace tavrik
