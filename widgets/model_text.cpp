#include "widgets/model_text.h"

#include <optional>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "core/user_text.h"
#include "widgets/eight_bit_text.h"

namespace tavrik {

namespace {

// Compared as Qt decodes an untranslated source, so that a device's 8-bit
// name is not taken for a translation of itself.
std::optional<std::string> translation(std::string_view source) {
  const std::string key(source);
  const QString text = QCoreApplication::translate(kModelTextContext, key.c_str());
  if (text == QString::fromUtf8(key)) return std::nullopt;
  return text.toStdString();
}

// Data as UTF-8, the encoding the rest of the text is filled in.
std::string decoded(std::string_view data, DataBytes bytes) {
  if (bytes == DataBytes::Utf8) return std::string(data);
  return fromDeviceText(std::string(data)).toStdString();
}

std::string shown(std::string_view text, DataBytes data) {
  if (auto whole = translation(text)) return *whole;
  for (const UserTemplate* known : userTemplates()) {
    const auto args = known->match(text);
    if (!args) continue;
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < args->size(); ++i) {
      const std::string& arg = (*args)[i];
      pieces.push_back(known->holdsWord(i) ? shown(arg, data) : decoded(arg, data));
    }
    return fillText(translation(known->pattern()).value_or(std::string(known->pattern())), pieces);
  }
  return decoded(text, data);
}

}  // namespace

QString modelText(std::string_view text, DataBytes data) { return QString::fromStdString(shown(text, data)); }

}  // namespace tavrik
