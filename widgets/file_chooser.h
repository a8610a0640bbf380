#pragma once
// Where a command asks the user for a file to open: the system's file
// dialog, or in tests a given path, so that no modal dialog blocks.
#include <functional>

#include <QString>

class QWidget;

namespace tavrik {

// Asks for an existing file, offering filter; empty when the user cancelled.
using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;

// The real chooser: the file dialog's Open.
QString chooseFileToOpen(QWidget* parent, const QString& caption, const QString& filter);

}  // namespace tavrik
