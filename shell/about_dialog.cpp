/*
 * Builds the About box on a grid. The icon spans the first two rows on the left, the bold title
 * sits at 1.4 times the normal font size with the version line below it, and the OK button runs
 * across the bottom row.
 */
#include "shell/about_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

#include "shell/app_identity.h"
#include "shell/icons.h"
#include "tavrik_version.h"

namespace tavrik {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About Tavrik"));
  auto* icon = new QLabel(this);
  icon->setPixmap(appIcon().pixmap(48, 48));
  auto* title = new QLabel(kAppTitle, this);
  QFont titleFont = title->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
  title->setFont(titleFont);
  // kVersion is read as Latin-1 and shown with a "v" in front.
  auto* version = new QLabel(QStringLiteral("v%1").arg(QLatin1String(kVersion)), this);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(title, 0, 1);
  layout->addWidget(version, 1, 1);
  layout->addWidget(buttons, 2, 0, 1, 2);
  // The 200-pixel minimum keeps a short title and version from making the box narrow.
  layout->setColumnMinimumWidth(1, 200);
  // SetFixedSize holds the dialog at its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tavrik
