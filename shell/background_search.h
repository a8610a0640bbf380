#pragma once
// The search run in the background on the UI thread, without a dialog: the
// same requests and countdown as the search dialog (SearchSession), driven
// by a timer and one notifier per socket, every read bounded so that the
// window never waits. Answers are merged into the device table as they come
// (a known MAC rewrites its entry, a new one is appended, nothing is
// emptied); at a round's end every entry that did not answer since the round
// sent its first request is marked offline. Rounds repeat every N seconds
// when asked.
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <QObject>
#include <QTimer>

#include "core/device_table.h"
#include "core/link_settings.h"
#include "core/search_session.h"
#include "core/search_sockets.h"
#include "core/socket_layer.h"

class QSocketNotifier;

namespace tavrik {

class BackgroundSearch : public QObject {
  Q_OBJECT
 public:
  // Merges into table, searching through layer as settings say (interfaces
  // resolved afresh each round) for seconds per round. table and layer must
  // outlive it.
  BackgroundSearch(DeviceTable& table, SocketLayer& layer, const LinkSettings& settings, int seconds,
                   QObject* parent = nullptr);
  ~BackgroundSearch() override;

  // Starts a round every seconds after the last one ended; 0 stops
  // repeating (a running round still ends as planned).
  void setInterval(int seconds);
  int interval() const { return intervalSeconds_; }

  // Starts a round now unless one runs (true then). False when no search
  // socket could be opened: the table is left as it was and portHeld says
  // why (each time; the window decides how often to repeat it).
  bool startRound();
  bool running() const { return running_; }

  // Ends a running round at once, marking nobody offline, and starts no
  // other until resume(): a search dialog needs the search port.
  void pause();
  void resume();

  // The answers of the running or last round, in order of arrival.
  const DeviceTable& found() const { return found_; }

 signals:
  // Answers were merged into the table (report), or a round's end marked
  // entries offline (offline); the list catches up with both.
  void merged(const MergeReport& report, const std::vector<std::size_t>& offline);
  // Seconds left in the running round.
  void progress(int secondsLeft);
  // A round ran to its end and its answers are all in the table.
  void finished();
  // No round could start: which port, why, and what to do.
  void portHeld(const QString& text);

 private:
  void onTick();
  void onReadable(std::size_t socketIndex);
  void mergeAnswers();
  void closeSockets();
  void finishWhenFree();
  void scheduleNext();

  DeviceTable& table_;
  LinkSettings settings_;
  DeviceTable found_;
  SearchSession session_;
  SearchSockets sockets_;
  // Declared after the sockets: the notifiers go before the sockets close.
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
  QTimer tick_;
  QTimer mergeTimer_;
  QTimer next_;
  std::size_t mergedCount_ = 0;  // found_'s entries already in the table
  std::optional<std::int64_t> firstRequestMs_;  // when the running round first asked
  int intervalSeconds_ = 0;
  bool running_ = false;
  bool paused_ = false;
};

}  // namespace tavrik
