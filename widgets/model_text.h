#pragma once
// A text of the Qt-free models (a warning, an outcome line, a label, a list
// entry) in the language in use: the one way the window shows such a text.
#include <string_view>

#include <QString>

namespace tavrik {

// How the data of a model text is encoded: UTF-8 (a path, a typed value,
// a number), or a device's 8-bit text (a line naming devices).
enum class DataBytes { Utf8, Device };

// The translation of a marked text; for a filled template, the translated
// template filled with its pieces: a model word (a label inside a refusal,
// a warning inside it) itself shown this way, data (a number, a device's
// name) as it is, decoded as `data` says. A text the translations do not
// know is data. A final newline stays after the translation of the line
// it ends, so a line needs no marked text of its own.
QString modelText(std::string_view text, DataBytes data = DataBytes::Utf8);

}  // namespace tavrik
