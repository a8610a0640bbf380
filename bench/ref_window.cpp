// Raw reference: a minimal Qt window with a tree view. Exits as soon as its
// first frame has been painted, so that the run's wall time and peak memory
// are the cost of start to first frame.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QApplication::quit);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  QStandardItemModel model(0, 8);
  auto* view = new QTreeView(&window);
  view->setModel(&model);
  window.setCentralWidget(view);
  FirstPaint firstPaint;
  view->viewport()->installEventFilter(&firstPaint);
  window.resize(900, 600);
  window.show();
  return app.exec();
}
