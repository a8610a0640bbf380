/*
 * Builds the Gannet-EM Kling-Net tab: two text fields for pixel width and height and a list for
 * pixel colors. Typed text goes to the model unparsed, the field named by KlingNetField. A chosen
 * color goes through setColors. refresh shows the model's values with signals blocked, and the
 * constructor ends with it.
 */
#include "nodes/ui/kling_net_setting_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "widgets/page_controls.h"

namespace tavrik {

CDlgEmKlingNetSetPage::CDlgEmKlingNetSetPage(KlingNetPageModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
  width_ = new QLineEdit(this);
  width_->setObjectName("klingnet.pixel_width");
  height_ = new QLineEdit(this);
  height_->setObjectName("klingnet.pixel_height");
  colors_ = makeChoiceCombo(KlingNetPageModel::colorList(), this);
  colors_->setObjectName("klingnet.pixel_colors");
  auto* form = new QFormLayout;
  form->addRow(tr("Pixel width:"), width_);
  form->addRow(tr("Pixel height:"), height_);
  form->addRow(tr("Pixel colors:"), colors_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addStretch();
  // Width and height share setText and differ only in the KlingNetField passed.
  connect(width_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.setText(KlingNetField::Width, text.toStdString()); });
  connect(height_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.setText(KlingNetField::Height, text.toStdString()); });
  connect(colors_, &QComboBox::currentIndexChanged, this, [this](int i) { model_.setColors(i); });
  refresh();
}

void CDlgEmKlingNetSetPage::refresh() {
  const QSignalBlocker b1(width_), b2(height_), b3(colors_);
  showText(width_, QString::fromStdString(model_.width()));
  showText(height_, QString::fromStdString(model_.height()));
  colors_->setCurrentIndex(model_.colors());
}

}  // namespace tavrik
