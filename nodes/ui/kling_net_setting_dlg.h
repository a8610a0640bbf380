#pragma once
// The Gannet-EM's "Kling-Net Settings" tab (CDlgEmKlingNetSetPage), bound to
// its page model.
#include <QWidget>

#include "nodes/kling_net_page.h"

class QComboBox;
class QLineEdit;

namespace tavrik {

class CDlgEmKlingNetSetPage : public QWidget {
  Q_OBJECT
 public:
  // model must outlive the page.
  explicit CDlgEmKlingNetSetPage(KlingNetPageModel& model, QWidget* parent = nullptr);
  void refresh();

 private:
  KlingNetPageModel& model_;
  QLineEdit* width_ = nullptr;
  QLineEdit* height_ = nullptr;
  QComboBox* colors_ = nullptr;
};

}  // namespace tavrik
