#pragma once
// Where the information pane puts a message: everything after the first
// line break is replaced, so the first line stays.
#include <optional>

#include <QString>

namespace tavrik {

// The position just after the first line break of text, or nullopt when
// text holds none (the message then goes in at the caret).
std::optional<qsizetype> messageStart(const QString& text);

}  // namespace tavrik
