#pragma once
// The application's name, settings key and version.
#include <QString>

namespace tavrik {

inline const QString kAppTitle = QStringLiteral("Tavrik");
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 7;
// Entries of the recent-file list kept in the settings (unused, but kept).
constexpr int kRecentFileCount = 4;

}  // namespace tavrik
