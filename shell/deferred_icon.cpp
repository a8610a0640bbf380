/*
 * Wraps a loader in a QIcon whose engine calls the loader only on the first paint, size, pixmap or
 * name request and serves every later request from the cached result.
 */
#include "shell/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>

namespace tavrik {
namespace {

class DeferredIconEngine : public QIconEngine {
 public:
  explicit DeferredIconEngine(std::function<QIcon()> load) : load_(std::move(load)) {}

  // The copy carries loaded_ and icon_, so a clone made after loading does not load again, while
  // one made before loads on its own.
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString iconName() override { return icon().name(); }
  // Answers without calling icon(), so a null check never triggers the load.
  bool isNull() override { return false; }

 private:
  const QIcon& icon() {
    if (!loaded_) {
      icon_ = load_();
      loaded_ = true;
    }
    return icon_;
  }

  std::function<QIcon()> load_;
  QIcon icon_;
  bool loaded_ = false;
};

}  // namespace

QIcon deferredIcon(std::function<QIcon()> load) { return QIcon(new DeferredIconEngine(std::move(load))); }

}  // namespace tavrik
