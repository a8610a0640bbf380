#include "shell/background_search.h"

#include <QApplication>
#include <QSocketNotifier>

#include "widgets/model_text.h"

namespace tavrik {

namespace {
// A read of a burst of replies gives the window its turn after this long;
// well under the longest pause a user notices.
constexpr std::chrono::milliseconds kReadBudget{10};
// Answers reach the list together this often: a row and a redraw per reply
// would cost more than the reading.
constexpr int kMergeMs = 100;
// How soon a round's end is tried again while a modal dialog works on the table.
constexpr int kBusyRetryMs = 200;
}  // namespace

BackgroundSearch::BackgroundSearch(DeviceTable& table, SocketLayer& layer, const LinkSettings& settings,
                                   int seconds, QObject* parent)
    : QObject(parent),
      table_(table),
      settings_(settings),
      found_(table.clock()),
      session_(found_, seconds),
      sockets_(layer, settings) {
  tick_.setTimerType(Qt::PreciseTimer);
  connect(&tick_, &QTimer::timeout, this, &BackgroundSearch::onTick);
  mergeTimer_.setInterval(kMergeMs);
  connect(&mergeTimer_, &QTimer::timeout, this, &BackgroundSearch::mergeAnswers);
  next_.setSingleShot(true);
  connect(&next_, &QTimer::timeout, this, &BackgroundSearch::startRound);
}

BackgroundSearch::~BackgroundSearch() { closeSockets(); }

void BackgroundSearch::setInterval(int seconds) {
  intervalSeconds_ = seconds;
  next_.stop();
  scheduleNext();
}

void BackgroundSearch::scheduleNext() {
  if (intervalSeconds_ > 0 && !running_ && !paused_) next_.start(intervalSeconds_ * 1000);
}

bool BackgroundSearch::startRound() {
  if (running_) return true;
  if (paused_) return false;
  // A modal dialog holds entries of the table: the round waits for it.
  if (QApplication::activeModalWidget() != nullptr) {
    next_.start(kBusyRetryMs);
    return true;
  }
  sockets_.open(resolveInterfaces(settings_), {});
  if (sockets_.count() == 0) {
    emit portHeld(modelText(searchPortHeldText(settings_.searchPort, sockets_.failures())));
    scheduleNext();
    return false;
  }
  session_.open();
  mergedCount_ = 0;
  firstRequestMs_.reset();
  const auto sockets = sockets_.sockets();
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const auto handle = sockets[i]->nativeHandle();
    if (handle < 0) continue;
    auto notifier = std::make_unique<QSocketNotifier>(static_cast<qintptr>(handle), QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this, i] { onReadable(i); });
    notifiers_.push_back(std::move(notifier));
  }
  running_ = true;
  tick_.start(session_.nextPeriodMs());
  mergeTimer_.start();
  return true;
}

void BackgroundSearch::onTick() {
  const SearchSession::Tick tick = session_.tick();
  if (tick.close) {
    closeSockets();
    finishWhenFree();
    return;
  }
  if (tick.request) {
    // From here on an answer belongs to this round; anything seen earlier,
    // even a moment before, does not count as answering it.
    if (!firstRequestMs_) firstRequestMs_ = table_.clock().nowMs();
    sockets_.broadcast(*tick.request);
  }
  emit progress(tick.countdown);
  tick_.setInterval(session_.nextPeriodMs());
}

void BackgroundSearch::onReadable(std::size_t socketIndex) {
  sockets_.drainFor(
      socketIndex, [this](std::span<const std::uint8_t> datagram) { session_.onDatagram(datagram); }, kReadBudget);
}

void BackgroundSearch::mergeAnswers() {
  if (mergedCount_ >= found_.size() || QApplication::activeModalWidget() != nullptr) return;
  const MergeReport report = table_.mergeFrom(found_, mergedCount_);
  mergedCount_ = found_.size();
  emit merged(report, {});
}

void BackgroundSearch::finishWhenFree() {
  if (QApplication::activeModalWidget() != nullptr) {
    QTimer::singleShot(kBusyRetryMs, this, &BackgroundSearch::finishWhenFree);
    return;
  }
  if (!running_ || tick_.isActive()) return;  // paused meanwhile, or another round runs
  mergeAnswers();
  if (firstRequestMs_) emit merged({}, table_.markOfflineBefore(*firstRequestMs_));
  running_ = false;
  emit finished();
  scheduleNext();
}

void BackgroundSearch::closeSockets() {
  tick_.stop();
  mergeTimer_.stop();
  notifiers_.clear();
  sockets_.close();
}

void BackgroundSearch::pause() {
  paused_ = true;
  next_.stop();
  closeSockets();
  running_ = false;
}

void BackgroundSearch::resume() {
  paused_ = false;
  scheduleNext();
}

}  // namespace tavrik
