#pragma once
// A self-driving run that saves pictures of the workbench and quits: the
// search dialog during a search, the main window after it, the About box.
// Each picture is one Shot; adding a picture is adding one line to the list.
#include <functional>
#include <vector>

#include <QObject>
#include <QString>

namespace tavrik {

class CMainFrame;

class ScreenshotScript : public QObject {
  Q_OBJECT
 public:
  struct Shot {
    QString file;                // saved into the script's folder as PNG
    std::function<void()> start; // may block in a modal dialog
    int delayMs;                 // from start to the picture
    bool closeModal;             // close the pictured dialog afterwards
  };

  // Starts from the event loop once it runs; quits the application when the
  // last picture is saved. frame must outlive the script.
  ScreenshotScript(CMainFrame& frame, const QString& dir);

 private:
  void run(std::size_t index);
  void grab(const Shot& shot);

  CMainFrame& frame_;
  QString dir_;
  std::vector<Shot> shots_;
};

}  // namespace tavrik
