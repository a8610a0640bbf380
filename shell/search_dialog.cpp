#include "shell/search_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/device_texts.h"
#include "widgets/eight_bit_text.h"

namespace tavrik {

CSearchDlg::CSearchDlg(DeviceTable& table, SocketLayer& layer, const LinkSettings& settings,
                       MessageSink messages, int seconds, QWidget* parent)
    : QDialog(parent),
      table_(table),
      settings_(settings),
      messages_(std::move(messages)),
      session_(table, seconds),
      sockets_(layer, settings) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &CSearchDlg::onTick);
  buildWidgets(seconds);
}

CSearchDlg::~CSearchDlg() = default;

void CSearchDlg::buildWidgets(int seconds) {
  setWindowTitle(QStringLiteral("Search"));
  setModal(true);

  progress_ = new QProgressBar(this);
  progress_->setRange(0, seconds);
  progress_->setValue(0);
  progress_->setTextVisible(false);

  countdown_ = new QLabel(QString::number(seconds), this);
  countdown_->setMinimumWidth(16);
  countdown_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* stop = new QPushButton(QStringLiteral("Stop"), this);
  connect(stop, &QPushButton::clicked, this, &QDialog::reject);

  auto* countdownRow = new QHBoxLayout;
  countdownRow->addWidget(countdown_);
  countdownRow->addWidget(new QLabel(QStringLiteral("second"), this));
  countdownRow->addWidget(new QLabel(QStringLiteral("left"), this));
  countdownRow->addStretch();
  countdownRow->addWidget(stop);

  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setColumnCount(static_cast<int>(kSearchColumnCount));
  QStringList titles;
  for (std::size_t c = 0; c < kSearchColumnCount; ++c) {
    titles << QString::fromUtf8(kSearchColumns[c].title);
    list_->setColumnWidth(static_cast<int>(c), kSearchColumns[c].width);
  }
  list_->setHeaderLabels(titles);
  list_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Searching for devices"), this));
  layout->addWidget(progress_);
  layout->addLayout(countdownRow);
  layout->addWidget(list_);
  resize(420, 320);
}

int CSearchDlg::exec() {
  start();
  return QDialog::exec();
}

void CSearchDlg::start() {
  session_.open();
  sockets_.open(resolveInterfaces(settings_),
                [this](const std::string&) { messages_(this, kSearchSocketFailedText); });
  const auto sockets = sockets_.sockets();
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const auto handle = sockets[i]->nativeHandle();
    if (handle < 0) continue;
    auto notifier = std::make_unique<QSocketNotifier>(static_cast<qintptr>(handle),
                                                      QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this, i] { onReadable(i); });
    notifiers_.push_back(std::move(notifier));
  }
  timer_.start(session_.nextPeriodMs());
}

void CSearchDlg::done(int result) {
  timer_.stop();
  for (auto& notifier : notifiers_) notifier->setEnabled(false);
  QDialog::done(result);
}

void CSearchDlg::onTick() {
  const SearchSession::Tick tick = session_.tick();
  if (tick.close) {
    reject();
    return;
  }
  if (tick.request) sockets_.broadcast(*tick.request);
  progress_->setValue(progress_->value() + 1);
  countdown_->setText(QString::number(tick.countdown));
  timer_.setInterval(session_.nextPeriodMs());
}

void CSearchDlg::onReadable(std::size_t socketIndex) {
  sockets_.drain(socketIndex, [this](std::span<const std::uint8_t> datagram) {
    if (const auto index = session_.onDatagram(datagram)) addRow(*index);
  });
}

void CSearchDlg::addRow(std::size_t tableIndex) {
  const auto texts = searchRowTexts(table_.at(tableIndex), list_->topLevelItemCount() + 1);
  auto* item = new QTreeWidgetItem(list_);
  for (std::size_t c = 0; c < texts.size(); ++c)
    item->setText(static_cast<int>(c), fromDeviceText(texts[c]));
}

}  // namespace tavrik
