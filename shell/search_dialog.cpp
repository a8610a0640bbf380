/*
 * exec() calls start(), which empties the list, opens the session and the sockets, puts a read
 * notifier on each socket with a usable handle, and starts the tick timer. Ticks go to
 * SearchSession::tick, which decides whether to broadcast, what the countdown reads and when to
 * close. Readable sockets feed datagrams to the session. A single-shot refresh timer then brings
 * the list up to date in batches. done() stops all of this however the dialog ends, whether by
 * countdown, Stop or reject.
 */
#include "shell/search_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTreeView>
#include <QVBoxLayout>

#include "shell/device_texts.h"
#include "shell/search_list_model.h"

namespace tavrik {

CSearchDlg::CSearchDlg(DeviceTable& table, SocketLayer& layer, const LinkSettings& settings,
                       MessageSink messages, int seconds, QWidget* parent, std::string target)
    : QDialog(parent),
      table_(table),
      settings_(settings),
      messages_(std::move(messages)),
      session_(table, seconds),
      sockets_(layer, settings, std::move(target)) {
  // The tick periods come from nextPeriodMs(); PreciseTimer keeps Qt from coarsening them.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &CSearchDlg::onTick);
  // Single-shot and started only when idle (see onReadable), so a burst of replies produces at
  // most one list update every 100 ms.
  listRefresh_.setSingleShot(true);
  listRefresh_.setInterval(kListRefreshMs);
  connect(&listRefresh_, &QTimer::timeout, this, &CSearchDlg::refreshList);
  buildWidgets(seconds);
}

CSearchDlg::~CSearchDlg() = default;

void CSearchDlg::buildWidgets(int seconds) {
  setWindowTitle(tr("Search"));
  setModal(true);

  progress_ = new QProgressBar(this);
  progress_->setRange(0, seconds);
  progress_->setValue(0);
  progress_->setTextVisible(false);

  // The count and its words are one text: languages order them differently.
  countdown_ = new QLabel(countdownText(seconds), this);

  auto* stop = new QPushButton(tr("Stop"), this);
  // Stop rejects the dialog, which passes through done() like every other way out.
  connect(stop, &QPushButton::clicked, this, &QDialog::reject);

  auto* countdownRow = new QHBoxLayout;
  countdownRow->addWidget(countdown_);
  countdownRow->addStretch();
  countdownRow->addWidget(stop);

  listModel_ = new SearchListModel(table_, this);
  list_ = new QTreeView(this);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  list_->setModel(listModel_);
  for (std::size_t c = 0; c < kSearchColumnCount; ++c)
    list_->setColumnWidth(static_cast<int>(c), kSearchColumns[c].width);
  list_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  full_ = new QLabel(this);
  full_->setWordWrap(true);
  // Stays hidden until refreshList finds that the table turned a device away.
  full_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Searching for devices"), this));
  layout->addWidget(progress_);
  layout->addLayout(countdownRow);
  layout->addWidget(list_);
  layout->addWidget(full_);
  resize(420, 320);
}

int CSearchDlg::exec() {
  // With no socket open, the dialog returns Rejected without ever being shown; callers tell this
  // case apart through searched().
  if (!start()) return QDialog::Rejected;
  return QDialog::exec();
}

bool CSearchDlg::start() {
  listModel_->clear();
  session_.open();
  sockets_.open(resolveInterfaces(settings_),
                [this](const std::string&) { messages_(this, searchSocketFailedText()); });
  if (sockets_.count() == 0) return false;
  const auto sockets = sockets_.sockets();
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const auto handle = sockets[i]->nativeHandle();
    // A socket with a negative handle gets no notifier and is never read here. The index i stays
    // its position in sockets_, so onReadable(i) still addresses the right socket when some are
    // skipped.
    if (handle < 0) continue;
    auto notifier = std::make_unique<QSocketNotifier>(static_cast<qintptr>(handle),
                                                      QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this, i] { onReadable(i); });
    notifiers_.push_back(std::move(notifier));
  }
  timer_.start(session_.nextPeriodMs());
  return true;
}

void CSearchDlg::done(int result) {
  // The timers stop first so that no tick or refresh runs after closing. One last refresh then
  // lists replies that arrived in the final moments, before the notifiers are disabled.
  timer_.stop();
  listRefresh_.stop();
  refreshList();
  for (auto& notifier : notifiers_) notifier->setEnabled(false);
  QDialog::done(result);
}

void CSearchDlg::onTick() {
  const SearchSession::Tick tick = session_.tick();
  if (tick.close) {
    // reject() goes through done(), which stops the timers and the notifiers.
    reject();
    return;
  }
  // Some ticks carry no request and only advance the countdown.
  if (tick.request) sockets_.broadcast(*tick.request);
  // The bar moves one step per tick, towards the seconds given as its maximum in buildWidgets.
  progress_->setValue(progress_->value() + 1);
  countdown_->setText(countdownText(tick.countdown));
  // The period is set again after each tick, because the session may change it from tick to tick.
  timer_.setInterval(session_.nextPeriodMs());
}

// Replies come in bursts faster than the window's event loop turns: a burst
// is read in full batches for up to kReadBudget before the window gets its
// turn, and the rows found are listed together, every kListRefreshMs. (A row
// and a paint per reply let the socket's buffer overflow and lose replies.)
void CSearchDlg::onReadable(std::size_t socketIndex) {
  sockets_.drainFor(
      socketIndex, [this](std::span<const std::uint8_t> datagram) { session_.onDatagram(datagram); }, kReadBudget);
  // A refresh already pending is not restarted, so later replies in the same burst do not push the
  // update past 100 ms after the first reply.
  if (!listRefresh_.isActive()) listRefresh_.start();
}

// %n chooses the plural form for the count in the current language.
QString CSearchDlg::countdownText(int seconds) { return tr("%n  second  left", nullptr, seconds); }

void CSearchDlg::refreshList() {
  listModel_->catchUp();
  // The isHidden check makes the full-table notice appear only once.
  if (session_.tableFull() && full_->isHidden()) showFullTable();
}

void CSearchDlg::showFullTable() {
  full_->setText(tr("The list is full at %1 devices; devices that answered after that are not listed.")
                     .arg(SearchSession::kMaxDevices));
  full_->show();
}

}  // namespace tavrik
