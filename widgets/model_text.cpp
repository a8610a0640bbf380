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

std::string shown(std::string_view text, DataBytes data);

// The translated template filled with text's pieces, or nullopt when text
// is no filling of known.
std::optional<std::string> filled(const UserTemplate& known, std::string_view text, DataBytes data) {
  const auto args = known.match(text);
  if (!args) return std::nullopt;
  std::vector<std::string> pieces;
  for (std::size_t i = 0; i < args->size(); ++i) {
    const std::string& arg = (*args)[i];
    pieces.push_back(known.holdsWord(i) ? shown(arg, data) : decoded(arg, data));
  }
  return fillText(translation(known.pattern()).value_or(std::string(known.pattern())), pieces);
}

// A line's final newline stays after the translation of the rest. Each
// template, most specific first, is tried on the whole text and then on the
// rest, so that a line that a shorter template would take whole ("%1: %2.\n"
// for "Node is busy: reading.\n") still reads as the text it ends.
std::string shown(std::string_view text, DataBytes data) {
  if (auto whole = translation(text)) return *whole;
  const bool line = text.ends_with('\n');
  const std::string_view rest = line ? text.substr(0, text.size() - 1) : text;
  if (auto start = line ? translation(rest) : std::nullopt) return *start + '\n';
  for (const UserTemplate* known : userTemplates()) {
    if (auto whole = filled(*known, text, data)) return *whole;
    if (auto start = line ? filled(*known, rest, data) : std::nullopt) return *start + '\n';
  }
  return decoded(text, data);
}

}  // namespace

QString modelText(std::string_view text, DataBytes data) { return QString::fromStdString(shown(text, data)); }

}  // namespace tavrik
