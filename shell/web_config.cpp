/*
 * Builds the page address from the record's address text and opens it through Qt's desktop
 * services.
 */
#include "shell/web_config.h"

#include <QDesktopServices>
#include <QUrl>

namespace tavrik {

std::string webConfigUrl(const SummaryInfo& info) { return "http://" + info.ipText(); }

void openUrlInBrowser(const std::string& url) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace tavrik
