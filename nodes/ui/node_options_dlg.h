#pragma once
// The option dialog of every Art-Net node family ("Parameter settings"):
// the "Basic Information" panel, one tab per page of the family, and the
// Default, Confirm, Apply and Cancel buttons, on the shared options-dialog
// shell. The pages bind to the node model that the settings adapter holds;
// a page's validation warning and outputs that came to share a universe
// show in the status line as the user edits.
#include <QDialog>

#include "nodes/node_device_settings.h"
#include "widgets/options_dialog_shell.h"

class QFormLayout;
class QLineEdit;

namespace tavrik {

class CNodeOptionsDlg : public COptionsDialogShell {
  Q_OBJECT
 public:
  // Builds the panel, the family's tabs (the basic page shown) and the
  // buttons; reads nothing yet (openDevice). settings must outlive the
  // dialog; warn shows a refused field and page messages, ask the question
  // before Default.
  explicit CNodeOptionsDlg(NodeDeviceSettings& settings, WarningSink warn = showValidationWarning,
                           QuestionSink ask = askYesNo, QWidget* parent = nullptr);

 protected:
  void showInformation() override;

 private:
  QWidget* makeInformationPanel();
  QLineEdit* addInfoField(const QString& label, const QString& name);
  void addTabs(const WarningSink& warn);
  void sizeFrame();

  NodeOptionsModel& model_;
  QFormLayout* infoForm_ = nullptr;
  QLineEdit* hardware_ = nullptr;
  QLineEdit* firmware_ = nullptr;
  QLineEdit* module_ = nullptr;
  QLineEdit* nodeAMac_ = nullptr;
  QLineEdit* nodeBMac_ = nullptr;
  QLineEdit* serial_ = nullptr;
};

}  // namespace tavrik
