#pragma once
// The bridge from a job on the exchange worker back to the window: work
// handed to the window's thread by queued invocation, and a step gate that
// shows each step there before the job goes on.
#include <functional>

#include <QObject>
#include <QPointer>

#include "core/job_control.h"
#include "settings/exchange_steps.h"

namespace tavrik {

// Runs what on the window's thread, later, unless receiver is gone by
// then. Any thread; take the QPointer on the window's thread.
void postToWindow(const QPointer<QObject>& receiver, std::function<void()> what);

// Before each exchange of a chain on the worker: hands the step to show
// (on the window's thread, which calls control.resume() once it has shown
// what was read so far) and holds the chain until then, so that the window
// and the job never touch the model at once. A cancel stops the chain.
class UiStepGate final : public StepGate {
 public:
  UiStepGate(JobControl& control, QPointer<QObject> receiver, std::function<void(const ExchangeStep&)> show)
      : control_(control), receiver_(std::move(receiver)), show_(std::move(show)) {}

  bool proceed(const ExchangeStep& next) override;

 private:
  JobControl& control_;
  QPointer<QObject> receiver_;
  std::function<void(const ExchangeStep&)> show_;
};

}  // namespace tavrik
