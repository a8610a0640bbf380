#pragma once
// The option dialog of every Art-Net node family ("Parameter settings"):
// the "Basic Information" panel, one tab per page of the family, and the
// Default, Confirm, Apply and Cancel buttons, bound to a NodeOptionsModel.
// Exchange failures and validation problems show in a status line above the
// buttons; at Apply and Confirm a field that fails validation, or holds a
// half-typed address, also goes to the warning sink, and nothing is sent.
#include <functional>
#include <vector>

#include <QDialog>

#include "nodes/node_options_model.h"
#include "widgets/validation_warning.h"

class QFormLayout;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace tavrik {


class CNodeOptionsDlg : public QDialog {
  Q_OBJECT
 public:
  // Builds the panel, the family's tabs (the basic page shown) and the
  // buttons; reads nothing yet. model must outlive the dialog.
  explicit CNodeOptionsDlg(NodeOptionsModel& model, WarningSink warn = showValidationWarning,
                           QWidget* parent = nullptr);

  // Runs the model's read chain under the wait cursor and shows what was
  // read; a failed read is shown in the status line, the dialog stays usable.
  void openDevice();

 private:
  QWidget* makeInformationPanel();
  QLayout* makeButtons();
  QLineEdit* addInfoField(QFormLayout* form, const QString& label, const QString& name);
  void apply();
  void confirm();
  void restoreDefaults();
  void showInformation();
  void refreshPages();
  // A field holds a half-typed address: says which, shows it, and returns true.
  bool refuseIncompleteAddress(const QString& action);
  void afterWrite(const QString& action, const OperationReport& report);
  void showReport(const QString& action, const OperationReport& report);
  void showWarning(const QString& warning);
  void addTabs();
  void sizeFrame();

  NodeOptionsModel& model_;
  WarningSink warn_;
  QFormLayout* infoForm_ = nullptr;
  QLineEdit* hardware_ = nullptr;
  QLineEdit* firmware_ = nullptr;
  QLineEdit* module_ = nullptr;
  QLineEdit* nodeAMac_ = nullptr;
  QLineEdit* nodeBMac_ = nullptr;
  QLineEdit* serial_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::vector<std::function<void()>> pageRefreshers_;  // one per tab
  QLabel* status_ = nullptr;
  QString reportText_;  // what the last exchange left to report, or ""
};

}  // namespace tavrik
