#pragma once
// A text of the Qt-free models (a warning, an outcome line, a label, a list
// entry) in the language in use: the one way the window shows such a text.
#include <string_view>

#include <QString>

namespace tavrik {

// The translation of a marked text; for a filled template, the translated
// template filled with its pieces: a model word (a label inside a refusal,
// a warning inside it) itself shown this way, data (a number, a device's
// name) as it is. A text the translations do not know is shown as it is.
QString modelText(std::string_view text);

}  // namespace tavrik
