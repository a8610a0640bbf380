#pragma once
// The customer firmware upgrade dialog: a file path (typed, browsed or
// dropped), Upgrade, Stop and a progress bar. Upgrade reads the file and
// hands its packets to an UpgradeSender, which broadcasts them from every
// local interface until Stop; the window reads the sender's packet count on
// a timer and never makes the sender wait. The main window owns one object
// for its whole life, so the path stays between openings; the sockets are
// opened at each opening and closed when the dialog closes.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QDialog>
#include <QTimer>

#include "core/link_settings.h"
#include "core/socket_layer.h"
#include "firmware/packet_key.h"
#include "firmware/upgrade_sender.h"
#include "firmware/upgrade_sockets.h"
#include "widgets/validation_warning.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QUrl;

namespace tavrik {

// Finds the packet key when Upgrade is pressed.
using PacketKeySource = std::function<PacketKeyResult()>;

// The key from the --firmware-key option when given, else the environment,
// else the Firmware/PacketKey setting of the application's settings.
PacketKeyResult packetKeyFromSettings(const std::optional<std::string>& option);

class CCustomerFirmwareUpgrade : public QDialog {
  Q_OBJECT
 public:
  // settings give the interfaces (resolved at each opening), the broadcast
  // address and the firmware port; layer opens the sockets.
  CCustomerFirmwareUpgrade(SocketLayer& layer, LinkSettings settings, PacketKeySource keySource,
                           WarningSink messages = showValidationWarning, QWidget* parent = nullptr);
  ~CCustomerFirmwareUpgrade() override;

  // Opens a socket per local interface, runs the dialog modally and closes
  // the sockets when it has closed. Returns the dialog's result.
  int runModal();
  // Opens the sockets and shows the dialog without waiting (tests).
  void openSockets();

  // Upgrade: checks the path, the key and the file, then starts sending.
  void upgrade();
  // Stop: asks the worker to end; the bar returns to 0 and Upgrade is
  // enabled once it has. With nothing sending, that happens at once.
  void stop();
  // Cancel: stops, waits for the worker, closes the sockets and the dialog.
  void reject() override;

  // A drop of files: the first local file's path fills the path field.
  // False (nothing changed) when the first is no local file.
  bool takeDroppedFiles(const QList<QUrl>& urls);

  // True while a worker is attached (sending, or stopping).
  bool sending() const { return sending_; }
  // Packets sent by the current (or last) upgrade.
  std::uint64_t packetsSent() const { return sender_ ? sender_->packetsSent() : 0; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void translateTexts();
  // "2 whole cycle(s) ..."; remembered to be said again in another language.
  QString cyclesText(std::uint64_t cycles);
  void browse();
  void refreshProgress();
  void finishStopping();
  void closeSockets();

  SocketLayer& layer_;
  LinkSettings settings_;
  PacketKeySource keySource_;
  WarningSink messages_;

  QLineEdit* path_ = nullptr;
  QLabel* pathLabel_ = nullptr;
  QPushButton* browse_ = nullptr;
  QPushButton* upgrade_ = nullptr;
  QPushButton* stop_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* cycles_ = nullptr;
  std::uint64_t shownCycles_ = 0;
  QLabel* pace_ = nullptr;  // the rate and the time one cycle takes
  std::string paceShown_;   // in English, said again when the language changes
  QTimer timer_;

  UpgradeSockets sockets_;
  std::unique_ptr<UpgradeSender> sender_;  // borrows sockets_; destroyed first
  bool sending_ = false;
};

}  // namespace tavrik
