/*
 * Queues each step's display to the window thread, then blocks the worker until it is resumed.
 */
#include "widgets/ui_step_gate.h"

#include <QCoreApplication>

namespace tavrik {

void postToWindow(const QPointer<QObject>& receiver, std::function<void()> what) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [receiver, what = std::move(what)] {
        // A destroyed receiver nulls the QPointer, so what is dropped.
        if (receiver) what();
      },
      Qt::QueuedConnection);
}

bool UiStepGate::proceed(const ExchangeStep& next) {
  if (control_.cancelled()) return false;
  postToWindow(receiver_, [show = show_, next] { show(next); });
  return control_.waitResume();
}

}  // namespace tavrik
