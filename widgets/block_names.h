#pragma once
// A settings block's name ("network", "serial port", ...) as the window
// shows it: in the language in use.
#include <QString>

#include "settings/operation_report.h"

namespace tavrik {

inline constexpr char kBlocksContext[] = "tavrik::Blocks";

QString translatedBlockName(BlockId block);

}  // namespace tavrik
