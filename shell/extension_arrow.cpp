/*
 * Builds one QIcon from Qt's resource PNGs, one pixmap per size: 5, 10 and 20 for the vertical
 * arrow, 8, 16 and 32 for the horizontal one, which has a separate right-to-left picture. Each
 * read names the PNG format itself.
 */
#include "shell/extension_arrow.h"

#include <array>

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

namespace tavrik {
namespace {

// The pictures' widths (horizontal arrow) or heights (vertical arrow).
constexpr std::array<int, 3> kHorizontalSizes{8, 16, 32};
constexpr std::array<int, 3> kVerticalSizes{5, 10, 20};

}  // namespace

QIcon fusionExtensionArrow(QStyle::StandardPixmap which) {
  const bool vertical = which == QStyle::SP_ToolBarVerticalExtensionButton;
  // Example: the vertical arrow at size 10 reads toolbar-ext-v-10.png.
  const QString name = vertical                          ? QStringLiteral("toolbar-ext-v-%1.png")
                       : QGuiApplication::isRightToLeft() ? QStringLiteral("toolbar-ext-h-rtl-%1.png")
                                                          : QStringLiteral("toolbar-ext-h-%1.png");
  QIcon icon;
  for (const int size : vertical ? kVerticalSizes : kHorizontalSizes) {
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name.arg(size), "png");
    reader.setAutoDetectImageFormat(false);  // no plugin is asked
    const QImage image = reader.read();
    // One missing picture gives a null icon rather than an icon with some sizes.
    if (image.isNull()) return {};
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace tavrik
