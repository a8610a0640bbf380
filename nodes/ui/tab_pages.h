#pragma once
// The widgets of an option dialog's tabs, made from the family's rows: the
// basic page (with the strip group on the strip families, and the empty
// panels that the larger frame puts around it) and each tab page by its
// page variant.
#include <functional>

#include <QString>

#include "nodes/node_options_model.h"

class QWidget;

namespace tavrik {

struct TabPageWidget {
  QWidget* widget = nullptr;
  std::function<void()> refresh;  // puts the model's values into the controls
};

// Where a page's reports go: validation warnings to the status line,
// messages to a box.
struct PageReports {
  std::function<void(const QString&)> warning;
  std::function<void(const QString&)> message;
};

TabPageWidget makeBasicTab(NodeOptionsModel& model, const PageReports& reports, QWidget* parent);
TabPageWidget makeTabPage(NodeOptionsModel& model, int page, const PageReports& reports, QWidget* parent);

}  // namespace tavrik
