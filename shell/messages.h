#pragma once
// The workbench's message boxes go through a sink, so that tests can record
// them instead of blocking on a modal box.
#include <functional>

#include <QString>

#include "widgets/question_sink.h"

class QWidget;

namespace tavrik {

// Shows text to the user with an OK button; returns when it is dismissed.
using MessageSink = std::function<void(QWidget* parent, const QString& text)>;

// The real sink: a modal warning box captioned with the application title.
void showMessageBox(QWidget* parent, const QString& text);

// Texts the workbench shows, as the devices' users know them, in the
// language in use.
QString socketLayerFailedText();
QString searchSocketFailedText();
QString broadcastStormText();

}  // namespace tavrik
