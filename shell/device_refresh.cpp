/*
 * Runs a device query on the exchange worker and applies the answer on the window's thread,
 * finding the device by its key at that moment rather than by the row it had when the query
 * started.
 */
#include "shell/device_refresh.h"

#include <memory>

#include <QPointer>

#include "core/device_query.h"
#include "core/user_text.h"
#include "widgets/ui_step_gate.h"

namespace tavrik {
namespace {

// What a Query does, in another job's refusal.
const char* const kBeingQueried = TAVRIK_TEXT("ModelText", "being queried");

// The index of the entry that carries key, or -1.
int rowOf(const DeviceTable& table, const DeviceKey& key) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table.at(i).key() == key) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::optional<std::string> startDeviceRefresh(DeviceTable& table, const DeviceKey& key, Transport& transport,
                                              ExchangeWorker& worker, QObject* context,
                                              std::function<void(int row, bool answered)> done) {
  // Shared between the worker job, which writes the answer, and the window-thread callback, which
  // reads it afterwards.
  auto record = std::make_shared<std::optional<SummaryInfo>>();
  // A QPointer, which becomes null once context is destroyed.
  const QPointer<QObject> receiver(context);
  ExchangeWorker::Job job{
      kBeingQueried, [record, key, &transport](JobControl&) { *record = queryDevice(transport, key); },
      [record, key, receiver, &table, done = std::move(done)] {
        postToWindow(receiver, [record, key, &table, done] {
          // The key is looked up again because rows may have moved while the query ran; -1 means
          // the device left the table.
          const int row = rowOf(table, key);
          if (row >= 0 && *record) {
            table.replace(static_cast<std::size_t>(row), **record);
            table.markSeen(key, table.clock().nowMs());
          }
          done(row, row >= 0 && record->has_value());
        });
      }};
  if (worker.submit(key, std::move(job))) return std::nullopt;
  // Falls back to kBeingQueried when the worker refuses the job but reports nothing for the key.
  return worker.busyWith(key).value_or(kBeingQueried);
}

}  // namespace tavrik
