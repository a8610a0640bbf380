#pragma once
// The strip basic page (CLyraBasicSettingDlg): the basic page's controls
// and, below them, the strip group titled with the strip universe line.
#include <QWidget>

#include "nodes/basic_page.h"
#include "nodes/strip_layout.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tavrik {

class CBasicSettingDlg;

class CLyraBasicSettingDlg : public QWidget {
  Q_OBJECT
 public:
  // Both models must outlive the page.
  CLyraBasicSettingDlg(BasicPageModel& basic, StripLayoutModel& strip, QWidget* parent = nullptr);
  void refresh();

 signals:
  // Net or Sub-Uni typed: the warning when the text is no number, or "".
  void validated(const QString& warning);

 private:
  QGroupBox* makeStripGroup();
  void report(const std::optional<FieldIssue>& issue);

  StripLayoutModel& strip_;
  CBasicSettingDlg* basic_ = nullptr;
  QGroupBox* group_ = nullptr;
  QLineEdit* net_ = nullptr;
  QLineEdit* subUni_ = nullptr;
  QComboBox* ports_ = nullptr;
  QComboBox* unisPerPort_ = nullptr;
};

}  // namespace tavrik
