#include "widgets/model_text.h"

#include <string>
#include <vector>

#include <QCoreApplication>

#include "settings/user_text.h"

namespace tavrik {

namespace {

std::string translated(std::string_view source) {
  const std::string key(source);
  return QCoreApplication::translate(kModelTextContext, key.c_str()).toStdString();
}

std::string shown(std::string_view text) {
  std::string whole = translated(text);
  if (whole != text) return whole;
  for (std::string_view pattern : userTemplates()) {
    const auto args = matchText(pattern, text);
    if (!args) continue;
    std::vector<std::string> pieces;
    for (const std::string& arg : *args) pieces.push_back(shown(arg));
    return fillText(translated(pattern), pieces);
  }
  return whole;
}

}  // namespace

QString modelText(std::string_view text) { return QString::fromStdString(shown(text)); }

}  // namespace tavrik
