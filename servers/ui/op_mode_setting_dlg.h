#pragma once
// The operation mode page: the mode choice above one settings
// page per mode (CRealComSettings, CTcpServerSettings, CTcpClientSettings,
// CUdpSettings), of which the chosen mode's alone is visible.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "servers/op_mode_page.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QStackedWidget;

namespace tavrik {

class COpModeSettingDlg : public QWidget {
  Q_OBJECT
 public:
  // model must outlive the page.
  explicit COpModeSettingDlg(OpModePageModel& model, QWidget* parent = nullptr);

  void refresh();

 private:
  QWidget* makeSettingsPage(OpMode mode);
  void addKeepAlive(QGridLayout* grid, OpMode mode, const QString& prefix);
  void addTargets(QGridLayout* grid, TargetTexts& targets, const QString& prefix);
  // A line edit showing a model field's text and forwarding what is typed;
  // named by the field's label, as its refusals name it.
  template <class Field>
  QLineEdit* addText(const QString& name, Field& field, int maxLength);

  OpModePageModel& model_;
  QComboBox* mode_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  // Each field and how it reads its model text.
  std::vector<std::pair<QLineEdit*, std::function<const std::string&()>>> texts_;
};

}  // namespace tavrik
