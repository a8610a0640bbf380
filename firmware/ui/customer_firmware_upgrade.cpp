/*
 * Implements the upgrade dialog. The constructor builds the widgets in a grid, and each opening
 * makes a fresh socket set and UpgradeSender. Upgrade checks the path, the key, the file, the
 * sockets and the rate in that order, and starts the sender only if all pass. A 50 ms timer then
 * reads the sender's packet count for the bar and the cycle label, and calls finishStopping once
 * the sender reports finished. closeSockets drops the sender before the sockets it was given.
 * Texts kept in English are translated again on a language change.
 */
#include "firmware/ui/customer_firmware_upgrade.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include "firmware/data_block.h"
#include "firmware/packet_pace.h"
#include "widgets/model_text.h"

namespace tavrik {

namespace {

// The progress timer's interval. Between ticks the dialog neither waits for nor locks the sender.
constexpr int kRefreshMs = 50;

QPushButton* makeButton(const char* name, QWidget* parent) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);  // Enter must not press a button, nor close the dialog
  return button;
}

// The pace from the settings, the default when unset; nullopt for a value
// that is no rate.
std::optional<long> packetRateFromSettings() {
  const QVariant value = QSettings().value(QString::fromLatin1(kPacketRateSetting));
  // An unset value means the default rate. A set value that parsePacketRate rejects gives nullopt,
  // which stops the upgrade with a message instead of falling back to the default.
  if (!value.isValid()) return kDefaultPacketsPerSecond;
  return parsePacketRate(value.toString().toStdString());
}

}  // namespace

PacketKeyResult packetKeyFromSettings(const std::optional<std::string>& option) {
  // The environment is read on every call. The settings are read only through this lambda, when
  // resolvePacketKey gets that far, and an invalid QVariant means no setting.
  return resolvePacketKey({option, environmentPacketKey(), []() -> std::optional<std::string> {
                             const QVariant value = QSettings().value(QString::fromLatin1(kPacketKeySetting));
                             if (!value.isValid()) return std::nullopt;
                             return value.toString().toStdString();
                           }});
}

CCustomerFirmwareUpgrade::CCustomerFirmwareUpgrade(SocketLayer& layer, LinkSettings settings,
                                                   PacketKeySource keySource, WarningSink messages, QWidget* parent)
    : QDialog(parent), layer_(layer), settings_(std::move(settings)), keySource_(std::move(keySource)),
      messages_(std::move(messages)) {
  // Needed for dragEnterEvent and dropEvent to be delivered.
  setAcceptDrops(true);

  path_ = new QLineEdit(this);
  path_->setObjectName(QStringLiteral("filePath"));
  path_->setMinimumWidth(320);
  browse_ = makeButton("browse", this);
  upgrade_ = makeButton("upgrade", this);
  stop_ = makeButton("stop", this);
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("progress"));
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
  cycles_ = new QLabel(this);
  cycles_->setObjectName(QStringLiteral("cycles"));
  pace_ = new QLabel(this);
  pace_->setObjectName(QStringLiteral("pace"));

  auto* grid = new QGridLayout(this);
  pathLabel_ = new QLabel(this);
  grid->addWidget(pathLabel_, 0, 0);
  grid->addWidget(path_, 0, 1);
  grid->addWidget(browse_, 0, 2);
  grid->addWidget(bar_, 1, 0, 1, 2);
  grid->addWidget(upgrade_, 1, 2);
  grid->addWidget(cycles_, 2, 0, 1, 2);
  grid->addWidget(stop_, 2, 2);
  grid->addWidget(pace_, 3, 0, 1, 3);

  // Called here for the first texts; changeEvent calls it again on each language change.
  translateTexts();

  connect(browse_, &QPushButton::clicked, this, &CCustomerFirmwareUpgrade::browse);
  connect(upgrade_, &QPushButton::clicked, this, &CCustomerFirmwareUpgrade::upgrade);
  connect(stop_, &QPushButton::clicked, this, &CCustomerFirmwareUpgrade::stop);
  timer_.setInterval(kRefreshMs);
  connect(&timer_, &QTimer::timeout, this, &CCustomerFirmwareUpgrade::refreshProgress);
}

CCustomerFirmwareUpgrade::~CCustomerFirmwareUpgrade() { closeSockets(); }

// The dialog lives as long as the window: it follows a change of language.
void CCustomerFirmwareUpgrade::translateTexts() {
  setWindowTitle(tr("Customer firmware upgrade"));
  pathLabel_->setText(tr("File path:"));
  browse_->setText(tr("Browse"));
  upgrade_->setText(tr("Upgrade"));
  stop_->setText(tr("Stop"));
  // The cycle label stays empty until an upgrade starts, so a language change before that does not
  // make it show a count.
  if (!cycles_->text().isEmpty()) cycles_->setText(cyclesText(shownCycles_));
  pace_->setText(modelText(paceShown_));
}

void CCustomerFirmwareUpgrade::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) translateTexts();
  QDialog::changeEvent(event);
}

QString CCustomerFirmwareUpgrade::cyclesText(std::uint64_t cycles) {
  shownCycles_ = cycles;
  return tr("%n whole cycle(s) through the file sent", nullptr, static_cast<int>(cycles));
}

void CCustomerFirmwareUpgrade::openSockets() {
  // Closing first drops any earlier sockets and sender, so each opening starts from nothing.
  closeSockets();
  sockets_ = openUpgradeSockets(layer_, resolveInterfaces(settings_));
  // One warning is shown for each socket that could not be created.
  for (int i = 0; i < sockets_.failures; ++i) messages_(this, tr("Can not create Search Socket!"));
  sender_ = std::make_unique<UpgradeSender>(sockets_.borrowed(),
                                            Endpoint{settings_.broadcastAddress, settings_.firmwarePort});
}

int CCustomerFirmwareUpgrade::runModal() {
  openSockets();
  const int result = exec();
  closeSockets();
  return result;
}

void CCustomerFirmwareUpgrade::closeSockets() {
  timer_.stop();
  // The sender goes before sockets_ is replaced because it uses those sockets, which must still
  // exist while its worker is joined.
  sender_.reset();  // stops and joins a worker still attached
  sending_ = false;
  sockets_ = UpgradeSockets{};
}

void CCustomerFirmwareUpgrade::browse() {
  const QString file = QFileDialog::getOpenFileName(this, tr("Open File"), path_->text(), tr("File (*.*) All Files (*.*)"));
  if (!file.isEmpty()) path_->setText(file);
}

void CCustomerFirmwareUpgrade::upgrade() {
  // Ignored while a worker is attached, and before openSockets has made a sender.
  if (sending_ || !sender_) return;
  const QString path = path_->text();
  if (path.isEmpty()) {
    messages_(this, tr("Please select the upgrade file!"));
    return;
  }
  // The key is asked for on each press, so a changed option source, environment or setting counts
  // without reopening the dialog.
  const PacketKeyResult key = keySource_();
  if (!key.key) {
    messages_(this, modelText(key.problem));
    return;
  }
  FirmwareImage image;
  const ImageStatus status = loadFirmwareImage(std::filesystem::path(path.toStdU16String()), &image);
  if (status != ImageStatus::Ok) {
    messages_(this, modelText(imageStatusText(status)));
    return;
  }
  if (sockets_.sockets.empty()) {
    messages_(this, tr("No network interface to send from: nothing can be sent!"));
    return;
  }
  const std::optional<long> rate = packetRateFromSettings();
  if (!rate) {
    messages_(this, tr("The setting Firmware/PacketsPerSecond is not a whole number of packets a second from 0 to "
                       "%1: nothing sent!")
                        .arg(kMaxPacketsPerSecond));
    return;
  }
  bar_->setValue(0);
  // The block count is read before the image is moved into the sender.
  const std::size_t blocks = image.blocks.size();
  // If the sender refuses to start, sending_ stays false and Upgrade stays enabled.
  if (!sender_->start(std::move(image), scheduleKey(*key.key), *rate)) return;
  paceShown_ = paceText(*rate, blocks);
  pace_->setText(modelText(paceShown_));
  sending_ = true;
  upgrade_->setEnabled(false);
  cycles_->setText(cyclesText(0));
  timer_.start();
}

void CCustomerFirmwareUpgrade::stop() {
  // With no worker attached, the bar is reset and Upgrade is enabled at once.
  if (!sending_) {
    finishStopping();
    return;
  }
  // No join here, so the click returns at once. A later timer tick sees finished() and calls
  // finishStopping.
  sender_->requestStop();  // the timer sees the worker end
}

void CCustomerFirmwareUpgrade::refreshProgress() {
  const std::uint64_t packets = sender_->packetsSent();
  bar_->setValue(progressPercent(packets));
  cycles_->setText(cyclesText(wholeCycles(packets, sender_->blockCount())));
  // The bar and label are updated first, so the last count is shown before the stop clears the bar
  // to 0.
  if (sender_->finished()) finishStopping();
}

void CCustomerFirmwareUpgrade::finishStopping() {
  timer_.stop();
  // Reached after a stop was requested or the worker ended, so the join does not wait on a worker
  // still broadcasting.
  if (sender_) sender_->join();
  sending_ = false;
  bar_->setValue(0);
  upgrade_->setEnabled(true);
}

void CCustomerFirmwareUpgrade::reject() {
  // The stop is requested before finishStopping joins; otherwise the join would wait on a running
  // broadcast.
  if (sender_) sender_->requestStop();
  finishStopping();
  closeSockets();
  QDialog::reject();
}

void CCustomerFirmwareUpgrade::keyPressEvent(QKeyEvent* event) {
  // Enter is swallowed, so it neither presses a button nor accepts the dialog. The buttons'
  // setAutoDefault(false) supports the same rule.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void CCustomerFirmwareUpgrade::dragEnterEvent(QDragEnterEvent* event) {
  const QMimeData* mime = event->mimeData();
  // Only the first URL is checked, as in takeDroppedFiles, so a drag is accepted when its drop
  // would fill the path.
  if (mime->hasUrls() && mime->urls().front().isLocalFile()) event->acceptProposedAction();
}

void CCustomerFirmwareUpgrade::dropEvent(QDropEvent* event) {
  if (takeDroppedFiles(event->mimeData()->urls())) event->acceptProposedAction();
}

bool CCustomerFirmwareUpgrade::takeDroppedFiles(const QList<QUrl>& urls) {
  // An empty list or a first URL that is not a local file leaves the path unchanged.
  if (urls.isEmpty() || !urls.front().isLocalFile()) return false;
  path_->setText(urls.front().toLocalFile());
  return true;
}

}  // namespace tavrik
