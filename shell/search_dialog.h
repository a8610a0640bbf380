#pragma once
// The modal search dialog: broadcasts the search from every interface,
// lists each device as its first reply arrives, and closes after its
// countdown or on Stop. The search's rules live in SearchSession; this
// window only drives it with a timer and one notifier per socket.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QTimer>

#include "core/device_table.h"
#include "core/link_settings.h"
#include "core/search_session.h"
#include "core/search_sockets.h"
#include "core/socket_layer.h"
#include "shell/messages.h"

class QLabel;
class QProgressBar;
class QSocketNotifier;
class QTreeView;

namespace tavrik {

class SearchListModel;

class CSearchDlg : public QDialog {
  Q_OBJECT
 public:
  // table is emptied and filled by the search; settings give the interfaces
  // (resolved afresh when the search starts), the broadcast address and the
  // ports. target: where the requests go instead of the broadcast address
  // (empty: the broadcast address). messages shows "Can not create Search
  // Socket!".
  CSearchDlg(DeviceTable& table, SocketLayer& layer, const LinkSettings& settings,
             MessageSink messages, int seconds = SearchSession::kDefaultSeconds,
             QWidget* parent = nullptr, std::string target = {});
  ~CSearchDlg() override;

  // Starts the search (empties the table, opens the sockets, starts the
  // countdown) and runs the dialog modally until it closes. With no search
  // socket open it returns Rejected at once, unshown (see socketFailures).
  int exec() override;

  // Stops the timer and the socket notifiers whichever way the dialog closes.
  void done(int result) override;

  QTreeView* list() const { return list_; }
  // A new device was turned away because the table was full.
  bool tableFull() const { return session_.tableFull(); }
  // False when exec() could open no search socket and searched nowhere.
  bool searched() const { return sockets_.count() > 0; }
  const std::vector<SocketFailure>& socketFailures() const { return sockets_.failures(); }

 private:
  void buildWidgets(int seconds);
  bool start();
  void onTick();
  void onReadable(std::size_t socketIndex);
  void refreshList();
  void showFullTable();
  static QString countdownText(int seconds);

  static constexpr std::chrono::milliseconds kReadBudget{10};
  static constexpr int kListRefreshMs = 100;

  DeviceTable& table_;
  LinkSettings settings_;
  MessageSink messages_;
  SearchSession session_;
  SearchSockets sockets_;
  // Declared after the sockets: the notifiers go before the sockets close.
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers_;
  QTimer timer_;
  QTimer listRefresh_;
  QProgressBar* progress_ = nullptr;
  QLabel* countdown_ = nullptr;  // "5  second  left"
  QLabel* full_ = nullptr;
  SearchListModel* listModel_ = nullptr;
  QTreeView* list_ = nullptr;
};

}  // namespace tavrik
