#pragma once
// The option dialog of every Art-Net node family ("Parameter settings"):
// the "Basic Information" panel, one tab per page of the family, and the
// Default, Confirm, Apply and Cancel buttons, bound to a NodeOptionsModel.
// A status line above the buttons says what Apply and Confirm wrote, and
// shows exchange failures and validation problems; at Apply and Confirm a
// field that fails validation, or holds a half-typed address, also goes to
// the warning sink, and nothing is sent. Default asks first, then reads the
// device again so that the pages show what it now holds.
#include <functional>
#include <vector>

#include <QDialog>

#include "nodes/node_options_model.h"
#include "settings/outcome_text.h"
#include "widgets/question_sink.h"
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
  // warn shows validation warnings, ask the question before Default.
  explicit CNodeOptionsDlg(NodeOptionsModel& model, WarningSink warn = showValidationWarning,
                           QuestionSink ask = askYesNo, QWidget* parent = nullptr);

  // Runs the model's read chain under the wait cursor and shows what was
  // read; a failed read is shown in the status line, the dialog stays usable.
  void openDevice();

  // What the dialog changed on the device so far, for the information pane.
  const DialogOutcome& outcome() const { return outcome_; }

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
  void showReport(const std::string& line, bool problem);
  void showWarning(const QString& warning);
  void addTabs();
  void sizeFrame();

  NodeOptionsModel& model_;
  WarningSink warn_;
  QuestionSink ask_;
  DialogOutcome outcome_;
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
  bool reportProblem_ = false;  // reportText_ names a failure
};

}  // namespace tavrik
