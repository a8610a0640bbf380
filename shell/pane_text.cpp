/*
 * Finds where a pane message starts: one past the first '\n', so 3 for "ab\ncd", or nullopt
 * without any break.
 */
#include "shell/pane_text.h"

namespace tavrik {

std::optional<qsizetype> messageStart(const QString& text) {
  const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
  if (lineBreak < 0) return std::nullopt;
  return lineBreak + 1;
}

}  // namespace tavrik
