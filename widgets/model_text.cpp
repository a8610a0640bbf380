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
  for (const UserTemplate* known : userTemplates()) {
    const auto args = known->match(text);
    if (!args) continue;
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < args->size(); ++i) {
      const std::string& arg = (*args)[i];
      pieces.push_back(known->holdsWord(i) ? shown(arg) : arg);
    }
    return fillText(translated(known->pattern()), pieces);
  }
  return whole;
}

}  // namespace

QString modelText(std::string_view text) { return QString::fromStdString(shown(text)); }

}  // namespace tavrik
