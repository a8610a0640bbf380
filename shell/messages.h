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

// Texts the workbench shows, exactly as the devices' users know them.
inline const QString kSocketLayerFailedText = QStringLiteral("Windows 通信端口初始化失败。");
inline const QString kSearchSocketFailedText = QStringLiteral("Can not create Search Socket!");
inline const QString kBroadcastStormText =
    QStringLiteral("可能产生广播风暴，请断开有线网络再试！！！");

}  // namespace tavrik
