#pragma once
// The status line text of a dialog operation: "Apply: wireless: refused", or
// empty when every block went well.
#include <QString>

#include "nodes/operation_report.h"

namespace tavrik {

inline QString reportLine(const QString& action, const OperationReport& report) {
  const std::string summary = report.summary();
  return summary.empty() ? QString() : action + ": " + QString::fromStdString(summary);
}

}  // namespace tavrik
